/*
 * Loads HTML from a string or through the shared page loader, turns it into plain text with
 * heading ranges, and draws that text wrapped to a width. Both kinds of load take a number from
 * m_load and end in finish() on the main run loop, which ignores a result whose number is no
 * longer current. A successful load passes to show(), which replaces the page and asks for a
 * redraw. Drawing and measuring share layOutPage(), so they break lines alike.
 */
#include "platform/ui/WebView.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LayoutValue.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WebViewDelegate.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <mutex>

namespace platform {

VURO_REGISTER_VIEW_CLASS(WebView)

namespace {

// Guards pageLoader(), which all web views share; hold it for every read or write of the loader.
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
WebView::WebView(const Rect& frame) : View(frame)
{
    setBackgroundColor(Color::white());
    registerProperty<WebView>("font", [](WebView& v, const nlohmann::json& j) { v.setFont(LayoutValue::font(j)); });
}

WebView::~WebView() = default;

void WebView::setPageLoader(PageLoader loader)
{
    std::lock_guard lock(loaderMutex());
    pageLoader() = std::move(loader);
}

void WebView::show(std::string html)
{
    // The headings are offsets into the converted text, so the two must be replaced together. The
    // HTML is moved last because toPage() reads it first.
    auto page = HtmlText::toPage(html);
    m_text = std::move(page.text);
    m_headings = std::move(page.headings);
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
    // The posted task can outlive the view, so it tests this token before touching `this`.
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
        // The loader is copied under the lock and called after its release, so a loader that calls
        // back into setPageLoader() cannot deadlock.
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
    // A missing loader is reported through the same posted path, so this failure also arrives
    // after loadRequest() has returned.
    if (!loader) {
        done(std::nullopt, "no page loader");
        return;
    }
    loader(url, std::move(done));
}

void WebView::stopLoading()
{
    // Taking a new number makes the pending result stale: with load 3 under way m_load becomes 4,
    // and finish(3) returns without telling the delegate.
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
    // Only an absent body is a failure; an empty string is shown as an empty page.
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

void WebView::drawRect(GraphicsContext& context, const Rect& rect) { layOutPage(&context, rect); }

double WebView::pageHeight(double width) const
{
    // With no lower limit, the check for lines that do not fit never cuts the measurement short.
    return layOutPage(nullptr, {0, 0, width, std::numeric_limits<double>::infinity()});
}

double WebView::layOutPage(GraphicsContext* context, const Rect& rect) const
{
    // At the default size of 14 the margin is 8; at 28 it is 16.
    const double kMargin = margin();
    const Font heading = Font::boldSystemFont(m_font.pointSize() * kHeadingScale);
    const double width = rect.width() - 2 * kMargin;
    double y = rect.minY() + kMargin;
    std::size_t next = 0;
    std::size_t start = 0;
    while (start <= m_text.size()) {
        const std::size_t end = std::min(m_text.find('\n', start), m_text.size());
        const std::string_view paragraph(m_text.data() + start, end - start);
        // Heading ranges must be in ascending order, as `next` only moves forward. For
        // "Title\nBody" with the range {0, 5}, the paragraph at 0 is a heading; at 6 the range is
        // passed and the text is plain.
        while (next < m_headings.size() && m_headings[next].second <= start)
            ++next;
        const bool isHeading = next < m_headings.size() && m_headings[next].first <= start;
        const Font& font = isHeading ? heading : m_font;
        if (paragraph.empty()) {
            // The empty line between paragraphs, a little shorter than a line.
            y += m_font.lineHeight() * kParagraphGap;
        } else {
            for (const auto& line : TextLayout::lines(paragraph, font, width)) {
                // The first line that would cross the bottom ends the whole layout, and the height
                // returned covers the lines before it.
                if (y + font.lineHeight() > rect.maxY())
                    return y - rect.minY();
                if (context)
                    context->drawText(line.text, {rect.minX() + kMargin, y}, font, isHeading ? kHeadingColor : Color::black());
                y += font.lineHeight();
            }
        }
        if (end == m_text.size())
            break;
        // Text that ends in a newline gets one more pass with an empty paragraph, which adds its
        // gap.
        start = end + 1;
    }
    return y - rect.minY();
}

// The margin grows with the text, as on a page zoomed in.
double WebView::margin() const { return 8 * m_font.pointSize() / kDefaultFontSize; }

} // namespace platform
