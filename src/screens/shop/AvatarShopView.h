#pragma once

#include "app/AvatarShopDialogs.h"
#include "app/model/Avatar.h"
#include "app/model/ItemInfo.h"
#include "lobby/IAvatarShopScreen.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/TabBarDelegate.h"
#include "screens/shop/ShopMenuScreen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ShopPageView;

namespace platform {
class Control;
class PageControl;
class ScrollView;
class TabBar;
} // namespace platform

// The shop itself: kind 0 sells avatars in three tabs, kind 1 the items of item
// category 2. One page screen per server page, side by side in a paging area;
// pages already received are shown from the store without asking again.
class AvatarShopView : public ShopMenuScreen,
                       public IAvatarShopScreen,
                       public AvatarShopDialogs,
                       public platform::ScrollViewDelegate,
                       public platform::TabBarDelegate {
public:
    static constexpr int32_t kItemCategory = 2;
    static constexpr int8_t kItemGender = 0;

    explicit AvatarShopView(int32_t kindOfShop = 0);
    ~AvatarShopView() override;

    // IAvatarShopScreen
    int32_t kindOfShop() const override { return m_kindOfShop; }
    int32_t type() const override { return m_type; }
    int32_t currentPage() const override { return m_currentPage; }
    void initPagesWithNumber(int32_t totalPages) override;
    std::optional<int32_t> buyAvatarPrice() const override;

    // AvatarShopDialogs
    std::optional<int32_t> buyAvatarId() override;
    std::optional<int32_t> buyItemId() override;

    void setBuyAvatar(Avatar avatar) { m_buyAvatar = std::move(avatar); }
    void setBuyItem(ItemInfo item) { m_buyItem = std::move(item); }
    int32_t kNumberOfPages() const { return m_kNumberOfPages; }
    // The page screen of page `page`; null while it is not made.
    std::shared_ptr<ShopPageView> pageScreen(int32_t page) const;
    const std::shared_ptr<platform::TabBar>& tabBar() const { return m_tabBar; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return m_scrollView; }
    const std::shared_ptr<platform::PageControl>& pageControl() const { return m_pageControl; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void tabBarDidSelectItem(platform::TabBar& bar, platform::TabBarItem& item) override;
    void scrollViewDidScroll(platform::ScrollView& view) override;
    void scrollViewWillBeginDragging(platform::ScrollView&) override { m_pageControlUsed = false; }
    void scrollViewDidEndDecelerating(platform::ScrollView& view) override;
    void changePage();
    void loadDataWithPage(int32_t page);
    void loadScrollViewWithPage(int32_t page);

    static const platform::InterfaceTable& avatarShopInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return avatarShopInterfaceTable(); }

private:
    // The stored page count of page `page` of the tab shown; nothing when the
    // page has not been received.
    std::optional<int32_t> storedPageCount(int32_t page) const;
    void requestPage(int32_t page);

    int32_t m_kindOfShop;
    int32_t m_type = 0;
    int32_t m_currentPage = 0;
    int32_t m_kNumberOfPages = 0;
    std::vector<std::shared_ptr<ShopPageView>> m_viewControllers;
    bool m_isFirstScroll = false;
    bool m_pageControlUsed = false;
    std::optional<Avatar> m_buyAvatar;
    std::optional<ItemInfo> m_buyItem;
    std::shared_ptr<platform::TabBar> m_tabBar;
    std::shared_ptr<platform::ScrollView> m_scrollView;
    std::shared_ptr<platform::PageControl> m_pageControl;
};
