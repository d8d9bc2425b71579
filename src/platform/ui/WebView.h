#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/View.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class WebViewDelegate;

// Shows a page: an HTML text handed over directly, or one fetched from an
// address. It keeps the page's HTML and the readable text the renderer draws
// (see HtmlText). A load finishes on a later turn of the main loop, never inside
// the call that started it, and the delegate then hears didStart and didFinish
// (or didFail). A newer load supersedes an older one, whose end is dropped.
class WebView : public View {
public:
    // Fetches `url` on any thread and calls `done` once, on any thread, with the
    // body or with no body and an error text.
    using Done = std::function<void(std::optional<std::string> body, std::string error)>;
    using PageLoader = std::function<void(const std::string& url, Done done)>;

    explicit WebView(const Rect& frame = {});
    ~WebView() override;

    std::string_view className() const override { return "WebView"; }

    WebViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(WebViewDelegate* delegate) { m_delegate = delegate; }

    // Shows `html` (no base address is needed: no page here links to files).
    void loadHTMLString(std::string html, std::optional<std::string> baseUrl = std::nullopt);
    // Fetches and shows the page at `url` through the page loader.
    void loadRequest(std::string url);
    void stopLoading();
    bool isLoading() const { return m_loading; }

    // How every web view fetches addresses; the application sets its HTTP client
    // here. Without one, address loads fail.
    static void setPageLoader(PageLoader loader);

    const std::string& html() const { return m_html; }
    const std::string& text() const { return m_text; }
    std::string title() const;
    const std::optional<std::string>& url() const { return m_url; }
    const std::optional<std::string>& baseUrl() const { return m_baseUrl; }

    // The font the page's text is drawn in.
    const Font& font() const { return m_font; }
    void setFont(Font font);
    static constexpr double kDefaultFontSize = 14;
    static constexpr double kHeadingScale = 1.3;
    static constexpr double kParagraphGap = 0.6;
    static constexpr Color kHeadingColor = Color::rgb(150, 50, 20);

    // The page's text on white, wrapped to the view's width, its headings in a
    // larger bold face; lines that do not fit whole are left for a scroll.
    void drawRect(GraphicsContext& context, const Rect& rect) override;
    // How far down the page's last line reaches (from the top, its margin
    // included) at `width`.
    double pageHeight(double width) const;
    // The blank around the page's text.
    double margin() const;

private:
    // Draws the page into `rect` (when `context` is given) or only measures it;
    // returns how far down the lines reach.
    double layOutPage(GraphicsContext* context, const Rect& rect) const;
    void show(std::string html);
    void finish(std::uint64_t load, std::optional<std::string> body, const std::string& error);

    WebViewDelegate* m_delegate = nullptr;
    std::string m_html;
    std::string m_text;
    std::vector<std::pair<std::size_t, std::size_t>> m_headings;
    std::optional<std::string> m_url;
    std::optional<std::string> m_baseUrl;
    bool m_loading = false;
    std::uint64_t m_load = 0;
    Font m_font = Font::systemFont(kDefaultFontSize);
};

} // namespace platform
