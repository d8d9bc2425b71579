#pragma once

#include "app/ui/VuroViewController.h"
#include "lobby/IEventScreen.h"

#include "platform/ui/WebViewDelegate.h"

#include <memory>
#include <string>

namespace platform {
class HttpFetch;
class ScrollView;
class TextView;
class WebView;
} // namespace platform

// One of three pages, chosen by the window title its opener set: the terms of
// use or the guide (HTML pages fetched once and then kept in the user
// settings), or the server's event text (information key 6).
class EventView : public VuroViewController, public IEventScreen, public platform::WebViewDelegate {
public:
    EventView();
    ~EventView() override;

    ShellTraits shellTraits() const override { return {.menuButton = false}; }

    const std::shared_ptr<platform::WebView>& webView() const { return m_webView; }
    const std::shared_ptr<platform::TextView>& tvEvent() const { return m_tvEvent; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // A page longer than its place scrolls, with a bar that says so.
    void webViewDidFinishLoad(platform::WebView& webView) override;
    const std::shared_ptr<platform::ScrollView>& pageScroll() const { return m_pageScroll; }

    void showEventWithInfo(const std::string& info) override;
    void doRefresh();

    static const platform::InterfaceTable& eventViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return eventViewInterfaceTable(); }

    // The user waits no longer than this for a page.
    static constexpr double kPageTimeoutSeconds = 10;


private:
    // Shows the page kept under `settingKey`, else fetches it from the
    // configured address `linkKey` and keeps it.
    void showPage(const char* settingKey, const char* linkKey);
    void showHtml(const std::string& html);

    std::shared_ptr<platform::WebView> m_webView;
    // Holds the page, as tall as its text, in the layout's place for it.
    std::shared_ptr<platform::ScrollView> m_pageScroll;
    void showPageView(bool shown);
    std::shared_ptr<platform::TextView> m_tvEvent;
    std::unique_ptr<platform::HttpFetch> m_fetch;
};
