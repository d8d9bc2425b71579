/*
 * Runs a paged shop in which each page is a child screen placed side by side in a scroll view. A
 * page is first looked up in the cache; if it is there it is shown at once, otherwise it is
 * requested and the loading screen stays up until initPagesWithNumber is called. That method lays
 * out the scroll area once per tab and then loads the current page. Swipes, the page control and
 * the tab bar all change the current page and end in this same lookup. The cache lookups depend on
 * the shop kind and the selected tab, so both must be set first.
 */
#include "screens/shop/AvatarShopView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Device.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarItem.h"
#include "screens/shop/AvatarView.h"
#include "screens/shop/ItemView.h"

#include <algorithm>
#include <cmath>

VURO_REGISTER_SCREEN(AvatarShopView)

AvatarShopView::AvatarShopView(int32_t kindOfShop) : ShopMenuScreen("AvatarShopView"), m_kindOfShop(kindOfShop) {}

AvatarShopView::~AvatarShopView()
{
    // The scroll view holds this object as its delegate and is shared, so it may outlive the shop.
    // Clearing the delegate keeps it from calling a destroyed object.
    if (m_scrollView)
        m_scrollView->setDelegate(nullptr);
}

const platform::InterfaceTable& AvatarShopView::avatarShopInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("AvatarShopView", &ShopMenuScreen::shopMenuInterfaceTable())
              .outlet("scrollView", &AvatarShopView::m_scrollView)
              .outlet("pageControl", &AvatarShopView::m_pageControl)
              .action("changePage", &AvatarShopView::changePage);
    return table;
}

void AvatarShopView::viewDidLoad()
{
    ShopMenuScreen::viewDidLoad();
    showLoadingScreen();
    m_isFirstScroll = false;
    m_currentPage = 0;
    const bool pad = platform::Device::isPad();
    // The bars stack up without overlap. On the tablet the page control covers 700 to 728 and the
    // tab bar 728 to 768; on the phone they cover 280 to 300 and 300 to 320.
    if (m_kindOfShop == 0) {
        // The phone's bar is tall enough for captions of a readable size.
        m_tabBar = std::make_shared<platform::TabBar>(pad ? platform::Rect {0, 728, 1024, 40} : platform::Rect {0, 300, 480, 20});
        m_tabBar->setDelegate(this);
        const auto& texts = Resources::getInstance();
        m_tabBar->setItems({std::make_shared<platform::TabBarItem>(texts.textOrEmpty("VURO_Man"), nullptr, 1),
                               std::make_shared<platform::TabBarItem>(texts.textOrEmpty("VURO_Woman"), nullptr, 2),
                               std::make_shared<platform::TabBarItem>(texts.textOrEmpty("VURO_Special"), nullptr, 3)},
            true);
        if (m_pageControl)
            m_pageControl->setFrame(pad ? platform::Rect {0, 700, 1024, 28} : platform::Rect {0, 280, 480, 20});
        m_tabBar->setSelectedItem(m_tabBar->items().front().get());
        // Takes the first tab's tag, 1, as the type. This has to come before storedPageCount and
        // requestPage, which both use m_type.
        m_type = m_tabBar->items().front()->tag();
        if (auto pages = storedPageCount(0))
            initPagesWithNumber(*pages);
        else
            requestPage(0);
        view().addSubview(m_tabBar);
    } else {
        // With no tab bar the page control takes the bottom edge itself: 738 to 768 on the tablet,
        // 300 to 320 on the phone. m_type stays 0 for this kind.
        if (m_pageControl)
            m_pageControl->setFrame(pad ? platform::Rect {0, 738, 1024, 30} : platform::Rect {0, 300, 480, 20});
        if (auto pages = storedPageCount(0))
            initPagesWithNumber(*pages);
        else
            requestPage(0);
    }
}

void AvatarShopView::viewWillAppear(bool animated)
{
    ShopMenuScreen::viewWillAppear(animated);
    // Both kinds: the item shop too is titled as the avatar shop.
    WindowTitle::setUppercaseTextOfKey("VURO_buyAvatar");
}

// An empty result means the page must be requested. A stored count, even zero, means the page was
// received, so callers test for presence and not for the number.
std::optional<int32_t> AvatarShopView::storedPageCount(int32_t page) const
{
    const auto& caches = Resources::getInstance().caches();
    if (m_kindOfShop == 0)
        return caches.avatarsShopTotalPages(page, m_type);
    return caches.itemsOfCategoryTotalPages(kItemCategory, kItemGender, page);
}

void AvatarShopView::requestPage(int32_t page)
{
    if (m_kindOfShop == 0)
        GlobalService::getInstance().requestAvatarShopWithPage(page, m_type);
    else
        GlobalService::getInstance().requestGetItemsByCategory(kItemCategory, static_cast<int8_t>(page), kItemGender);
}

void AvatarShopView::initPagesWithNumber(int32_t totalPages)
{
    // Builds the page area only while the flag is down. Later calls for the same tab ignore
    // totalPages and go straight to loading the current page, so pages already made survive
    // further answers.
    if (!m_isFirstScroll) {
        if (m_scrollView) {
            m_scrollView->removeAllSubviews();
            const platform::Size size = m_scrollView->frame().size;
            m_scrollView->setPagingEnabled(true);
            // The content is one frame width per page: 3 pages of 480 points make it 1440 wide. A
            // negative count is treated as zero.
            m_scrollView->setContentSize({size.width * std::max(totalPages, 0), size.height});
            m_scrollView->setShowsHorizontalScrollIndicator(false);
            m_scrollView->setShowsVerticalScrollIndicator(false);
            m_scrollView->setScrollsToTop(false);
            m_scrollView->setDelegate(this);
        }
        m_kNumberOfPages = std::max(totalPages, 0);
        // Drops the page screens of the previous tab and leaves one empty slot per page, to be
        // filled on first view.
        m_viewControllers.assign(static_cast<std::size_t>(m_kNumberOfPages), nullptr);
        if (m_pageControl) {
            m_pageControl->setNumberOfPages(m_kNumberOfPages);
            m_pageControl->setCurrentPage(0);
        }
        m_isFirstScroll = true;
    }
    loadScrollViewWithPage(m_currentPage);
}

void AvatarShopView::loadScrollViewWithPage(int32_t page)
{
    // Protects the vector access below, as m_viewControllers has exactly m_kNumberOfPages slots.
    if (page < 0 || page >= m_kNumberOfPages)
        return;
    auto& slot = m_viewControllers[static_cast<std::size_t>(page)];
    // A page screen is made on its first visit and kept, so coming back to it reuses the same
    // object.
    if (!slot) {
        if (m_kindOfShop == 0)
            slot = std::make_shared<AvatarView>(page, m_type);
        else
            slot = std::make_shared<ItemView>(page, m_type);
        // shared_from_this needs the shop to be owned by a shared_ptr already, so pages cannot be
        // loaded from the constructor.
        slot->setShop(std::dynamic_pointer_cast<AvatarShopView>(shared_from_this()));
    }
    platform::View& pageView = slot->view();
    // A view that already has a parent is in place and must not be added twice. A new one goes at
    // its page's offset: page 2 of width 480 starts at x 960.
    if (!pageView.superview() && m_scrollView) {
        const platform::Size size = pageView.frame().size;
        pageView.setFrame({page * size.width, 0, size.width, size.height});
        m_scrollView->addSubview(slot->rootView());
    }
    hideLoadingScreen();
}

std::shared_ptr<ShopPageView> AvatarShopView::pageScreen(int32_t page) const
{
    if (page < 0 || static_cast<std::size_t>(page) >= m_viewControllers.size())
        return nullptr;
    return m_viewControllers[static_cast<std::size_t>(page)];
}

// Keeps the page dots in step with a finger swipe. It changes only the control; the page itself is
// loaded when the scroll comes to rest.
void AvatarShopView::scrollViewDidScroll(platform::ScrollView& view)
{
    // While a tap on the control or a tab drives the scroll, the dots already have their target
    // and the passing offsets would make them flicker.
    if (m_pageControlUsed || !m_pageControl)
        return;
    const double width = view.frame().size.width;
    if (width <= 0)
        return;
    // Rounds to the page that fills more than half the width. At width 480, offset 200 gives
    // floor(-0.08) + 1 = 0 and offset 700 gives floor(0.96) + 1 = 1; the change comes at 240.
    m_pageControl->setCurrentPage(static_cast<int>(std::floor((view.contentOffset().x - width / 2) / width)) + 1);
}

void AvatarShopView::scrollViewDidEndDecelerating(platform::ScrollView&)
{
    m_pageControlUsed = false;
    // A swipe that falls back to the same page loads nothing. Otherwise the control, updated
    // during the scroll, names the new page.
    if (m_pageControl && m_pageControl->currentPage() != m_currentPage) {
        m_currentPage = m_pageControl->currentPage();
        loadDataWithPage(m_currentPage);
    }
}

void AvatarShopView::changePage()
{
    if (!m_pageControl || !m_scrollView)
        return;
    m_currentPage = m_pageControl->currentPage();
    const platform::Size size = m_scrollView->frame().size;
    m_scrollView->scrollRectToVisible({size.width * m_currentPage, 0, size.width, size.height}, true);
    // Set for the animated scroll started above, so its callbacks leave the dots alone. The next
    // drag or the end of a deceleration clears it.
    m_pageControlUsed = true;
    loadDataWithPage(m_currentPage);
}

void AvatarShopView::loadDataWithPage(int32_t page)
{
    // The loading screen goes up in both cases. loadScrollViewWithPage takes it down, at once for
    // a stored page, or after the answer for a requested one.
    showLoadingScreen();
    if (storedPageCount(page))
        loadScrollViewWithPage(page);
    else
        requestPage(page);
}

void AvatarShopView::tabBarDidSelectItem(platform::TabBar&, platform::TabBarItem& item)
{
    // Choosing the tab already shown keeps its pages and position.
    if (item.tag() == m_type)
        return;
    showLoadingScreen();
    m_currentPage = 0;
    // Another tab has its own page count, so the next initPagesWithNumber must rebuild the area
    // instead of reusing the old slots.
    m_isFirstScroll = false;
    m_type = item.tag();
    if (m_scrollView) {
        const platform::Size size = m_scrollView->frame().size;
        m_scrollView->scrollRectToVisible({0, 0, size.width, size.height}, true);
    }
    m_pageControlUsed = true;
    // Looks up the new tab, since m_type was changed above. Until an answer comes, the old tab's
    // pages stay in the scroll view behind the loading screen.
    if (auto pages = storedPageCount(0))
        initPagesWithNumber(*pages);
    else
        requestPage(0);
}

std::optional<int32_t> AvatarShopView::buyAvatarPrice() const
{
    // Empty until an avatar has been chosen with setBuyAvatar. The two id getters below follow the
    // same rule for their own choice.
    return m_buyAvatar ? std::optional<int32_t>(m_buyAvatar->price()) : std::nullopt;
}

std::optional<int32_t> AvatarShopView::buyAvatarId()
{
    return m_buyAvatar ? std::optional<int32_t>(m_buyAvatar->avatarId()) : std::nullopt;
}

std::optional<int32_t> AvatarShopView::buyItemId()
{
    return m_buyItem ? std::optional<int32_t>(m_buyItem->itemId()) : std::nullopt;
}
