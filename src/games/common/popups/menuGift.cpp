/*
 * Fills a sliding panel with a row of category tabs and a sideways-scrolling set of gift pages.
 * Opening it asks the server for the categories; their arrival builds the tabs and asks for page 0
 * of the first one. A page comes from the cache or from the server, and if it is still the one
 * being viewed it reaches updateItemsOfGift, which either rebuilds the scroll view or adds a
 * single page. The viewed tab, the current page and the rebuild flag steer all of this, so a tab
 * change sets them before it asks for gifts.
 */
#include "games/common/popups/menuGift.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "games/common/popups/CurrentTable.h"
#include "games/common/popups/GiftPageView.h"
#include "games/common/ui/GameCardView.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <cmath>
#include <optional>

namespace {

// The tab index rides on the tab as its disabled title; the tabs are never
// disabled, so it never shows.
constexpr platform::ControlState kTabIndexState = platform::ControlStates::Disabled;
// Real indexes start at 0, so -1 cannot be mistaken for one.
constexpr int kNotATab = -1;

// Reads back the index that was stored as text: "3" gives 3. std::stoi throws when the text holds
// no number or one too large for an int, and both cases end as kNotATab, as a missing title does.
int tabIndexOf(const platform::Button& tab)
{
    const auto title = tab.titleForState(kTabIndexState);
    if (!title)
        return kNotATab;
    try {
        return std::stoi(*title);
    } catch (const std::exception&) {
        return kNotATab;
    }
}

} // namespace

const platform::InterfaceTable& menuGift::menuGiftInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuGift", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("scrollView", &menuGift::m_scrollView)
              .outlet("pageControl", &menuGift::m_pageControl)
              .action("changePage:", &menuGift::changePage);
    return table;
}

// The left edge has its own constant per device and is not scaled; width, height and step are.
// Index 2 stands at 130 + 50 * 2 = 230 on the phone, 50 x 20 in size, and at 312 + 100 * 2 = 512
// on the tablet, 100 x 40 in size.
platform::Rect menuGift::tabFrame(int index, bool pad)
{
    const double scale = pad ? kTabletScale : 1;
    return { (pad ? kTabletTabsLeft : kPhoneTabsLeft) + kTabWidth * scale * index, 0, kTabWidth * scale,
        kTabHeight * scale };
}

void menuGift::viewWillAppear(bool animated)
{
    // On the tablet the centred panel would hide the player on a card table's
    // top seat; a gift for him rests below him instead.
    std::optional<double> top;
    const auto& sheet = actionSheetView();
    if (const auto table = CurrentTable::ofCurrentGame(); table && sheet && Util::isPad()) {
        const auto cardTable = std::dynamic_pointer_cast<GameCardView>(table->screen);
        const auto receiver = table->screen->CurrentControlPlayer();
        const auto seat = table->tappedSeatFrame();
        if (cardTable && receiver && seat && cardTable->getSeatFromID(receiver->IDDB()) == kTopSeat) {
            // The panel's picture reaches above the panel, over the tabs' row.
            platform::Rect drawn = sheet->bounds();
            for (const auto& part : sheet->subviews())
                drawn = drawn.unionWith(part->frame());
            top = CurrentTable::restingTopBeside(
                *seat, drawn, sheet->bounds().height(), popupScreenSize().height, kSeatGap);
        }
    }
    // Passed on at each opening, even when empty, so a place worked out for one player's seat is
    // not carried over to the next.
    setRestingTop(top);
    CustomUIActionSheetViewController::viewWillAppear(animated);
    // Buttons already on the panel at this point are marked as no tab, so doChangeTab ignores
    // them. The real tabs get their index later, when the categories arrive.
    if (const auto& panel = actionSheetView()) {
        for (const auto& subview : panel->subviews()) {
            if (auto button = std::dynamic_pointer_cast<platform::Button>(subview))
                button->setTitle(std::to_string(kNotATab), kTabIndexState);
        }
    }
    m_tabs.clear();
    GlobalService::getInstance().requestGetCategory(kGiftCategory, 0, 0);
    m_currentPage = 0;
    // 0 makes the next updateItemsOfGift rebuild the scroll view for a new set of pages; 1 makes
    // it add only the current page.
    m_theSecondInitScrollView = 0;
}

// The first and last tabs have pictures of their own. With four categories, 0 is the first, 3 the
// last, and 1 and 2 share the middle picture. The first is tested before the last, so a lone
// category gets the first tab's picture.
void menuGift::setTabPicture(platform::Button& tab, int index, bool active) const
{
    const int last = static_cast<int>(m_listGifts.size()) - 1;
    const char* picture = nullptr;
    if (index == 0)
        picture = active ? "cua-hang1.png" : "shop_menu_dau.png";
    else if (index == last)
        picture = active ? "cua-hang3.png" : "shop_menu_cuoi.png";
    else
        picture = active ? "cua-hang2.png" : "shop_menu_giua.png";
    tab.setBackgroundImage(platform::Image::namedOrStandIn(picture));
}

void menuGift::drawCategoryMenuWithCategoryList(std::vector<CategoryShopInfo> categories)
{
    // Stored before any tab is made, because setTabPicture takes the last index from the size of
    // this list.
    m_listGifts = std::move(categories);
    m_tabs.clear();
    const auto& panel = actionSheetView();
    for (size_t i = 0; i < m_listGifts.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool pad = Util::isPad();
        auto tab = std::make_shared<platform::Button>(tabFrame(index, pad));
        tab->setTitle(m_listGifts[i].name());
        tab->titleLabel().setFont(platform::Font::boldSystemFont(tabFontSize(pad)));
        tab->setTitleColor(platform::Color::white());
        // The tag carries the category id that doChangeTab asks for; the position in the row
        // travels separately, as the disabled title below.
        tab->setTag(m_listGifts[i].categoryId());
        tab->setTitle(std::to_string(index), kTabIndexState);
        tab->setShowsTouchWhenHighlighted(true);
        tab->addTarget(static_cast<const void*>(this), "doChangeTab:",
            [this](platform::Control& sender) { doChangeTab(sender); }, platform::ControlEvent::TouchUpInside);
        setTabPicture(*tab, index, index == 0);
        if (panel)
            panel->addSubview(tab);
        m_tabs.push_back(tab);
    }
    // With no categories there is nothing to select, so no gifts are asked for.
    if (!m_listGifts.empty()) {
        m_viewingTabIndex = 0;
        getItemsWithGift(m_listGifts.front().categoryId(), 0);
    }
}

int32_t menuGift::viewingCategoryId() const
{
    // The cast turns a negative index into a huge one, so the single comparison below covers both
    // ends. Before the categories arrive the answer is -1.
    const auto index = static_cast<size_t>(m_viewingTabIndex);
    return index < m_listGifts.size() ? m_listGifts[index].categoryId() : -1;
}

void menuGift::getItemsWithGift(int32_t categoryId, int32_t page)
{
    if (page < 0)
        return;
    // Page 0 skips this check because the gifts held may still be those of the tab just left,
    // whose page total says nothing about the new one. For later pages the total is an exclusive
    // limit: with 3 pages, 1 and 2 pass and 3 is dropped.
    if (page != 0 && m_giftSelected && page >= m_giftSelected->totalPage())
        return;
    if (auto cached = Resources::getInstance().caches().getItemsOfGift(categoryId, page)) {
        m_giftSelected = std::make_shared<const ItemsOfCategory>(std::move(*cached));
        updateItemsOfGift();
        return;
    }
    // Noted so that onShowItemsWithGift can tell which page the answer belongs to. Cached pages
    // return above and must not be queued, or later answers would be filed under the wrong page.
    m_requestedPages[categoryId].push_back(page);
    GlobalService::getInstance().requestListItemsByGift(15, categoryId, static_cast<int8_t>(page));
}

// If pages 1 and 2 of one category were asked for, the queue holds 1, 2 and the first answer takes
// 1. Should the user be on page 2 by then, page 1 only goes into the cache, and the second answer
// is drawn.
void menuGift::onShowItemsWithGift(ItemsOfCategory items)
{
    const int32_t categoryId = items.categoryId();
    // Each answer is kept under the page it was asked for; one that answers no
    // request goes under the page shown.
    int32_t page = m_currentPage;
    if (const auto asked = m_requestedPages.find(categoryId); asked != m_requestedPages.end() && !asked->second.empty()) {
        page = asked->second.front();
        asked->second.pop_front();
    }
    Resources::getInstance().caches().setItemsOfGift(items, categoryId, page);
    // An answer for a page or tab the user has moved away from is kept for later
    // and not shown.
    if (categoryId != viewingCategoryId() || page != m_currentPage)
        return;
    m_giftSelected = std::make_shared<const ItemsOfCategory>(std::move(items));
    updateItemsOfGift();
}

void menuGift::updateItemsOfGift()
{
    if (m_theSecondInitScrollView == 1) {
        drawScrollViewItemListWithPage(m_giftSelected, m_currentPage);
        return;
    }
    initScrollView();
    m_theSecondInitScrollView = 1;
}

void menuGift::initScrollView()
{
    if (!m_scrollView || !m_giftSelected)
        return;
    // Walks a copy, since removing a view changes its parent's list of subviews.
    for (const auto& subview : std::vector(m_scrollView->subviews()))
        subview->removeFromSuperview();
    // A negative total would become an enormous size in the cast below. The empty entries drop the
    // previous category's pages; new ones are built when first shown.
    const int32_t pages = std::max(0, m_giftSelected->totalPage());
    m_viewControllers.assign(static_cast<size_t>(pages), nullptr);
    const platform::Size size = m_scrollView->frame().size;
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setContentSize({ size.width * pages, size.height });
    m_scrollView->setContentOffset({ 0, 0 }, true);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setScrollsToTop(false);
    m_scrollView->setDelegate(this);
    if (m_pageControl) {
        m_pageControl->setNumberOfPages(pages);
        m_pageControl->setCurrentPage(0);
    }
    drawScrollViewItemListWithPage(m_giftSelected, m_currentPage);
}

// Builds a page at most once per rebuild and adds it to the scroll view only if it is not there
// yet, so returning to a page reuses its view.
void menuGift::drawScrollViewItemListWithPage(const std::shared_ptr<const ItemsOfCategory>& items, int32_t page)
{
    if (!m_scrollView || page < 0 || page >= static_cast<int32_t>(m_viewControllers.size()))
        return;
    auto& entry = m_viewControllers[static_cast<size_t>(page)];
    if (!entry) {
        entry = std::make_shared<GiftPageView>(page, items);
        // The callback can outlive the popup, so it checks the lifetime token before it touches
        // this.
        entry->setOnBought([alive = lifetime(), this] {
            if (!alive.expired())
                slideOut();
        });
    }
    platform::View& pageView = entry->view();
    if (pageView.superview() != m_scrollView.get()) {
        const platform::Size size = m_scrollView->frame().size;
        // Both calls in this class pass m_currentPage as the page, so the view lands in its own
        // place: page 2 at a width of 300 starts at x 600.
        pageView.setFrame({ size.width * m_currentPage, 0, size.width, size.height });
        m_scrollView->addSubview(pageView.shared_from_this());
    }
}

void menuGift::unActiveAllTab()
{
    for (const auto& tab : m_tabs)
        setTabPicture(*tab, tabIndexOf(*tab), false);
}

void menuGift::doChangeTab(platform::Control& sender)
{
    auto* tab = dynamic_cast<platform::Button*>(&sender);
    if (!tab)
        return;
    const int index = tabIndexOf(*tab);
    if (index == kNotATab || index == m_viewingTabIndex)
        return;
    unActiveAllTab();
    setTabPicture(*tab, index, true);
    m_viewingTabIndex = index;
    // These three are set before the request because a cached page is drawn within the call
    // itself: the flag forces a rebuild, and the page decides which entry is filled.
    m_theSecondInitScrollView = 0;
    m_currentPage = 0;
    getItemsWithGift(tab->tag(), 0);
}

void menuGift::scrollViewDidScroll(platform::ScrollView& scroll)
{
    if (m_pageControlUsed || !m_pageControl)
        return;
    const double width = scroll.frame().size.width;
    if (width <= 0)
        return;
    // The dots change once half of the next page is in view. With a width of 300, an offset of 140
    // gives floor(-0.03) + 1 = 0 and an offset of 160 gives floor(0.03) + 1 = 1.
    m_pageControl->setCurrentPage(static_cast<int>(std::floor((scroll.contentOffset().x - width / 2) / width)) + 1);
}

void menuGift::scrollViewDidEndDecelerating(platform::ScrollView& scroll)
{
    m_pageControlUsed = false;
    showPageReached(scroll);
}

void menuGift::scrollViewDidEndScrollingAnimation(platform::ScrollView& scroll) { showPageReached(scroll); }

void menuGift::showPageReached(platform::ScrollView& scroll)
{
    const double width = scroll.frame().size.width;
    if (width <= 0)
        return;
    const int32_t page = static_cast<int32_t>(std::lround(scroll.contentOffset().x / width));
    // changePage has already moved m_currentPage by the time the scroll ends, so an equal page
    // number alone does not mean the page is loaded; its entry must exist too.
    if (page == m_currentPage && page < static_cast<int32_t>(m_viewControllers.size()) && m_viewControllers[static_cast<size_t>(page)])
        return;
    m_currentPage = page;
    getItemsWithGift(viewingCategoryId(), page);
}

// Only starts the scroll. The gifts of the new page are asked for in showPageReached, once the
// movement has ended.
void menuGift::changePage(platform::Control&)
{
    if (!m_pageControl || !m_scrollView)
        return;
    m_currentPage = m_pageControl->currentPage();
    const double width = m_scrollView->frame().size.width;
    m_scrollView->setContentOffset({ width * m_currentPage, 0 }, true);
    // Stops scrollViewDidScroll from setting the dots back on the way: going from page 0 to 1 at a
    // width of 300, an offset of 60 would still count as page 0. The next drag clears it.
    m_pageControlUsed = true;
}

VURO_REGISTER_SCREEN(menuGift)
