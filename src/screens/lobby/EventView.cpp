/*
 * Shows either an HTML page or a plain text, chosen in viewDidAppear by comparing the window title
 * with the titles of three keys. A page comes from the user settings or from an HttpFetch and
 * reaches the web view through showHtml; the event text is requested from GlobalService and shown
 * by showEventWithInfo, and each of these two hides the other's view. viewDidLoad puts the
 * layout's web view inside a scroll view, which webViewDidFinishLoad fits to the loaded page.
 */
#include "screens/lobby/EventView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/WebView.h"

#include <optional>
#include <string>

namespace {

constexpr int kEventInfoKey = 6;

} // namespace

VURO_REGISTER_SCREEN(EventView)

EventView::EventView() : VuroViewController("EventView") {}

// Defined here and not in the header, where HttpFetch is only declared: the unique_ptr needs the
// full type to delete it.
EventView::~EventView() = default;

const platform::InterfaceTable& EventView::eventViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("EventView", &VuroViewController::vuroInterfaceTable())
              .outlet("webView", &EventView::m_webView)
              .outlet("tvEvent", &EventView::m_tvEvent)
              .action("doRefresh", &EventView::doRefresh);
    return table;
}

void EventView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // Without a place in the layout no scroll view is made. m_pageScroll then stays null, which
    // its later uses check for.
    if (!m_webView || !m_webView->superview())
        return;
    platform::View& parent = *m_webView->superview();
    const platform::Rect place = m_webView->frame();
    m_pageScroll = std::make_shared<platform::ScrollView>(place);
    m_pageScroll->setBackgroundColor(platform::Color::clear());
    m_pageScroll->setShowsVerticalScrollIndicator(true);
    m_pageScroll->setShowsHorizontalScrollIndicator(false);
    // Inserted while the web view is still in the parent, so the scroll view takes over its
    // position among the siblings. Once the web view is removed there is nothing left to insert
    // below.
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
    // In a place 300 high with a margin of 8, a page of 250 gets a height of 300 and a page of 400
    // gets 408.
    const double height = foot <= place.height() ? place.height() : foot + webView.margin();
    webView.setFrame({0, 0, place.width(), height});
    m_pageScroll->setContentSize({place.width(), height});
    // A scroll position left by an earlier page would open this one part of the way down.
    m_pageScroll->setContentOffset({0, 0});
}

void EventView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    // Both views stay hidden until viewDidAppear has chosen, so content from an earlier visit does
    // not show first.
    showPageView(false);
    if (m_tvEvent)
        m_tvEvent->setHidden(true);
}

void EventView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    const std::string title = WindowTitle::text();
    // The title must already be set from the same key when the screen appears. A title that
    // matches none of the three leaves both views hidden.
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
    // Copied into a string, as the callback may run after showPage has returned.
    const std::string key = settingKey;
    // The screen owns the fetch, and starting another one destroys the one before.
    m_fetch = std::make_unique<platform::HttpFetch>(
        address, kPageTimeoutSeconds, [this, key](std::optional<platform::HttpResponse> answer) {
            // Whatever the server answers is shown; only a successful page is
            // kept, as a kept page is never fetched again and an error page
            // would stand in for it for good.
            const std::string page = answer ? answer->utf8Text().value_or("") : "";
            // A missing answer counts as an empty page. Status 200 without text and status 404
            // with text are both shown but not kept.
            const bool successful = answer && answer->status >= 200 && answer->status < 300;
            if (successful && !page.empty()) {
                auto& settings = platform::UserDefaults::standardUserDefaults();
                settings.setString(page, key);
                settings.synchronize();
            } else {
                platform::Log::format("page %s: not kept", key.c_str());
            }
            showHtml(page);
        });
}

void EventView::showHtml(const std::string& html)
{
    if (m_webView) {
        m_webView->loadHTMLString(html);
        showPageView(true);
    }
    // Outside the check above, so the loading screen goes away even when there is no web view.
    hideLoadingScreen();
    if (m_tvEvent)
        m_tvEvent->setHidden(true);
}

void EventView::showPageView(bool shown)
{
    // The web view is switched as well as its scroll view, so hiding also works when viewDidLoad
    // made no scroll view.
    if (m_webView)
        m_webView->setHidden(!shown);
    if (m_pageScroll)
        m_pageScroll->setHidden(!shown);
}

void EventView::showEventWithInfo(const std::string& info)
{
    showPageView(false);
    if (m_tvEvent) {
        m_tvEvent->setText(info);
        m_tvEvent->setHidden(false);
    }
    hideLoadingScreen();
}

void EventView::doRefresh()
{
    // Nothing is cleared here: a text on show stays until showEventWithInfo replaces it.
    showLoadingScreen();
    GlobalService::getInstance().getInfoWithKey(kEventInfoKey);
}
