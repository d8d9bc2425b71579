#include "platform/ui/WebView.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WebViewDelegate.h"

#include <mutex>

namespace platform {

VURO_REGISTER_VIEW_CLASS(WebView)

namespace {

std::mutex& loaderMutex()
{
    static std::mutex mutex;
    return mutex;
}

WebView::PageLoader& pageLoader()
{
    static WebView::PageLoader loader;
    return loader;
}

} // namespace

// A page is white unless given a background of its own; a clear one shows the
// picture it lies on.
WebView::WebView(const Rect& frame) : View(frame) { setBackgroundColor(Color::white()); }

WebView::~WebView() = default;

void WebView::setPageLoader(PageLoader loader)
{
    std::lock_guard lock(loaderMutex());
    pageLoader() = std::move(loader);
}

void WebView::show(std::string html)
{
    m_text = HtmlText::toPlainText(html);
    m_html = std::move(html);
    setNeedsDisplay();
}

std::string WebView::title() const { return HtmlText::title(m_html); }

void WebView::loadHTMLString(std::string html, std::optional<std::string> baseUrl)
{
    std::uint64_t load = ++m_load;
    m_loading = true;
    m_url.reset();
    m_baseUrl = std::move(baseUrl);
    std::weak_ptr<const void> alive = lifetime();
    RunLoop::main().post([this, alive, load, html = std::move(html)]() mutable {
        if (!alive.expired())
            finish(load, std::move(html), {});
    });
}

void WebView::loadRequest(std::string url)
{
    std::uint64_t load = ++m_load;
    m_loading = true;
    m_url = url;
    m_baseUrl.reset();
    PageLoader loader;
    {
        std::lock_guard lock(loaderMutex());
        loader = pageLoader();
    }
    std::weak_ptr<const void> alive = lifetime();
    auto done = [this, alive, load](std::optional<std::string> body, std::string error) {
        RunLoop::main().post([this, alive, load, body = std::move(body), error = std::move(error)]() mutable {
            if (!alive.expired())
                finish(load, std::move(body), error);
        });
    };
    if (!loader) {
        done(std::nullopt, "no page loader");
        return;
    }
    loader(url, std::move(done));
}

void WebView::stopLoading()
{
    ++m_load;
    m_loading = false;
}

void WebView::finish(std::uint64_t load, std::optional<std::string> body, const std::string& error)
{
    if (load != m_load)
        return;
    m_loading = false;
    if (m_delegate)
        m_delegate->webViewDidStartLoad(*this);
    if (load != m_load) // the delegate started another load
        return;
    if (!body) {
        Log::format("WebView: loading %s failed: %s", m_url.value_or("").c_str(), error.c_str());
        if (m_delegate)
            m_delegate->webViewDidFailLoadWithError(*this, error);
        return;
    }
    show(std::move(*body));
    if (m_delegate)
        m_delegate->webViewDidFinishLoad(*this);
}

void WebView::setFont(Font font)
{
    m_font = std::move(font);
    setNeedsDisplay();
}

void WebView::drawRect(GraphicsContext& context, const Rect& rect)
{
    // The margin grows with the text, as on a page zoomed in.
    const double kMargin = 8 * m_font.pointSize() / kDefaultFontSize;
    const Font& font = m_font;
    double y = rect.minY() + kMargin;
    for (const auto& line : TextLayout::lines(m_text, font, rect.width() - 2 * kMargin)) {
        if (y > rect.maxY())
            break;
        context.drawText(line.text, {rect.minX() + kMargin, y}, font, Color::black());
        y += font.lineHeight();
    }
}

} // namespace platform
