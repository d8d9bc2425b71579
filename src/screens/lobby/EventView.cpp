#include "screens/lobby/EventView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "app/Util.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WebView.h"

#include <string>
#include <utility>

namespace {

constexpr int kEventInfoKey = 6;

// An event text's first line names the event when more lines follow it and it
// is short enough to stand as a heading; the rest, from its first written line,
// is the body. Any other text is all body.
std::pair<std::string, std::string> eventNameAndBody(const std::string& info)
{
    constexpr std::size_t kMostNameBytes = 120;
    const std::size_t end = info.find('\n');
    if (end == std::string::npos)
        return {{}, info};
    std::string name = info.substr(0, end);
    while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
        name.pop_back();
    const std::size_t bodyStart = info.find_first_not_of("\r\n \t", end);
    if (name.empty() || name.size() > kMostNameBytes || bodyStart == std::string::npos)
        return {{}, info};
    return {name, info.substr(bodyStart)};
}

} // namespace

VURO_REGISTER_SCREEN(EventView)

EventView::EventView() : VuroViewController("EventView") {}

EventView::~EventView() = default;

const platform::InterfaceTable& EventView::eventViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("EventView", &VuroViewController::vuroInterfaceTable())
              .outlet("webView", &EventView::m_webView)
              .outlet("imgPage", &EventView::m_imgPage)
              .outlet("tvEvent", &EventView::m_tvEvent)
              .outlet("lblEventName", &EventView::m_lblEventName)
              .outlet("btnRefresh", &EventView::m_btnRefresh)
              .outlet("imgEventBanner", &EventView::m_imgEventBanner)
              .action("doRefresh", &EventView::doRefresh);
    return table;
}

void EventView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    if (!m_webView || !m_webView->superview())
        return;
    platform::View& parent = *m_webView->superview();
    const platform::Rect place = m_webView->frame();
    m_pageScroll = std::make_shared<platform::ScrollView>(place);
    m_pageScroll->setBackgroundColor(platform::Color::clear());
    m_pageScroll->setShowsVerticalScrollIndicator(true);
    m_pageScroll->setShowsHorizontalScrollIndicator(false);
    parent.insertSubviewBelow(m_pageScroll, *m_webView);
    m_webView->removeFromSuperview();
    m_webView->setFrame({0, 0, place.width(), place.height()});
    m_pageScroll->addSubview(m_webView);
    m_webView->setDelegate(this);
}

void EventView::webViewDidFinishLoad(platform::WebView& webView)
{
    if (!m_pageScroll || &webView != m_webView.get())
        return;
    const platform::Rect place = m_pageScroll->bounds();
    // A page that fits stays still; a longer one ends in a margin as it began.
    const double foot = webView.pageHeight(place.width());
    const double height = foot <= place.height() ? place.height() : foot + webView.margin();
    webView.setFrame({0, 0, place.width(), height});
    m_pageScroll->setContentSize({place.width(), height});
    m_pageScroll->setContentOffset({0, 0});
}

void EventView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    showPageSheet(false);
    if (m_tvEvent)
        m_tvEvent->setHidden(true);
    for (const auto& eventOnly : {std::static_pointer_cast<platform::View>(m_btnRefresh),
             std::static_pointer_cast<platform::View>(m_imgEventBanner), std::static_pointer_cast<platform::View>(m_lblEventName)}) {
        if (eventOnly)
            eventOnly->setHidden(true);
    }
}

void EventView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    const std::string title = WindowTitle::text();
    if (title == WindowTitle::uppercaseTextOfKey("VURO_term")) {
        showPage("termofuser", "LinkTerm");
    } else if (title == WindowTitle::uppercaseTextOfKey("VURO_guide")) {
        showPage("guideofuser", "LinkGuide");
    } else if (title == WindowTitle::uppercaseTextOfKey("VURO_event")) {
        showLoadingScreen();
        GlobalService::getInstance().getInfoWithKey(kEventInfoKey);
    }
}

void EventView::showPage(const char* settingKey, const char* linkKey)
{
    showLoadingScreen();
    if (auto kept = platform::UserDefaults::standardUserDefaults().stringForKey(settingKey)) {
        showHtml(*kept);
        return;
    }
    // Fetched on a worker thread; the spinner shows meanwhile.
    const std::string address = Resources::getInstance().configText(linkKey).value_or("");
    const std::string key = settingKey;
    m_fetch = std::make_unique<platform::HttpFetch>(
        address, kPageTimeoutSeconds, [this, key](std::optional<platform::HttpResponse> answer) {
            std::optional<std::string> page;
            if (answer && answer->status >= 200 && answer->status < 300)
                page = answer->utf8Text();
            // A failed fetch shows an empty page and keeps nothing, so the next
            // opening asks again.
            if (page && !page->empty()) {
                auto& settings = platform::UserDefaults::standardUserDefaults();
                settings.setString(*page, key);
                settings.synchronize();
            } else {
                platform::Log::format("page %s: no text to show", key.c_str());
            }
            showHtml(page.value_or(""));
        });
}

void EventView::showHtml(const std::string& html)
{
    if (m_webView) {
        // The tablet's page reads as large, in proportion, as the phone's.
        m_webView->setFont(platform::Font::systemFont(
            platform::WebView::kDefaultFontSize * (Util::isPad() ? kTabletTextScale : 1.0)));
        m_webView->loadHTMLString(html);
        showPageSheet(true);
    }
    hideLoadingScreen();
    if (m_tvEvent)
        m_tvEvent->setHidden(true);
    if (m_lblEventName)
        m_lblEventName->setHidden(true);
}

void EventView::showPageSheet(bool shown)
{
    if (m_webView)
        m_webView->setHidden(!shown);
    if (m_pageScroll)
        m_pageScroll->setHidden(!shown);
    if (m_imgPage) {
        m_imgPage->setHidden(!shown);
        // The page's sheet reaches down where the event's refresh button stands.
        if (!m_eventSheet)
            m_eventSheet = m_imgPage->frame();
        const double extra = shown && !Util::isPad() ? kPhonePageExtraHeight : 0;
        m_imgPage->setFrame({m_eventSheet->minX(), m_eventSheet->minY(), m_eventSheet->width(), m_eventSheet->height() + extra});
        if (m_pageScroll && m_webView) {
            const platform::Rect place = m_pageScroll->frame();
            const double height = m_eventSheet->height() - 2 * (place.minY() - m_eventSheet->minY()) + extra;
            m_pageScroll->setFrame({place.minX(), place.minY(), place.width(), height});
        }
    }
}

void EventView::showEventWithInfo(const std::string& info)
{
    showPageSheet(false);
    // The event is written on the pages' sheet too.
    if (m_imgPage)
        m_imgPage->setHidden(false);
    const auto [name, body] = eventNameAndBody(info);
    if (m_lblEventName) {
        m_lblEventName->setText(name);
        m_lblEventName->setHidden(name.empty());
    }
    if (m_tvEvent) {
        if (!m_eventArea)
            m_eventArea = m_tvEvent->frame();
        // The body starts under the event's name, or at the top of the area.
        platform::Rect area = *m_eventArea;
        if (m_lblEventName && !name.empty()) {
            const double top = m_lblEventName->frame().maxY() + m_lblEventName->frame().height() / 3;
            area = {area.minX(), top, area.width(), area.maxY() - top};
        }
        m_tvEvent->setFrame(area);
        m_tvEvent->setText(body);
        m_tvEvent->setHidden(false);
    }
    for (const auto& eventOnly : {std::static_pointer_cast<platform::View>(m_btnRefresh), std::static_pointer_cast<platform::View>(m_imgEventBanner)}) {
        if (eventOnly)
            eventOnly->setHidden(false);
    }
    hideLoadingScreen();
}

void EventView::doRefresh()
{
    showLoadingScreen();
    GlobalService::getInstance().getInfoWithKey(kEventInfoKey);
}
