#pragma once

#include <string>

namespace platform {

class WebView;

// What a web view tells its delegate about a load, on the main thread.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    virtual void webViewDidStartLoad(WebView&) {}
    virtual void webViewDidFinishLoad(WebView&) {}
    virtual void webViewDidFailLoadWithError(WebView&, const std::string& /*error*/) {}
};

} // namespace platform
