#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/ui/TableGiftPopup.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class GiftPageView;

namespace platform {
class Button;
class Control;
class PageControl;
class ScrollView;
} // namespace platform

// The gift popup of a table: a tab per gift category and a paged grid of the
// selected category's gifts. A tap on a gift buys it for the player whose seat
// menu was opened, and the popup closes.
class menuGift : public CustomUIActionSheetViewController, public TableGiftPopup, public platform::ScrollViewDelegate {
public:
    menuGift() : CustomUIActionSheetViewController("menuGift") { }

    static constexpr int32_t kGiftCategory = 8;
    // How far the popup keeps off the seat of the player the gift goes to.
    static constexpr double kSeatGap = 6;
    static constexpr int32_t kTopSeat = 2;
    // The tabs stand in one row along the panel's top edge. On the tablet they
    // are twice the phone's size, as the whole popup is (its layout files too):
    // at the phone's 50 x 20 tabs with 12-point names, 40-point gifts and
    // 10-point prices the 1024 x 768 screen showed a phone popup in its middle.
    static constexpr double kPhoneTabsLeft = 130;
    static constexpr double kTabletTabsLeft = 312;
    static constexpr double kTabWidth = 50;
    static constexpr double kTabHeight = 20;
    static constexpr double kTabFontSize = 12;
    static constexpr double kTabletScale = 2;
    // The frame of the tab at `index`.
    static platform::Rect tabFrame(int index, bool pad);
    static double tabFontSize(bool pad) { return kTabFontSize * (pad ? kTabletScale : 1); }

    void viewWillAppear(bool animated) override;
    void drawCategoryMenuWithCategoryList(std::vector<CategoryShopInfo> categories) override;
    void onShowItemsWithGift(ItemsOfCategory items) override;
    void getItemsWithGift(int32_t categoryId, int32_t page);
    void updateItemsOfGift();
    void initScrollView();
    void drawScrollViewItemListWithPage(const std::shared_ptr<const ItemsOfCategory>& items, int32_t page);
    void doChangeTab(platform::Control& tab);
    void unActiveAllTab();
    void changePage(platform::Control& dots);

    void scrollViewDidScroll(platform::ScrollView& scroll) override;
    void scrollViewWillBeginDragging(platform::ScrollView&) override { m_pageControlUsed = false; }
    void scrollViewDidEndDecelerating(platform::ScrollView& scroll) override;
    void scrollViewDidEndScrollingAnimation(platform::ScrollView& scroll) override;

    int32_t currentPage() const { return m_currentPage; }
    void setCurrentPage(int32_t page) { m_currentPage = page; }
    const std::shared_ptr<const ItemsOfCategory>& giftSelected() const { return m_giftSelected; }
    void setGiftSelected(std::shared_ptr<const ItemsOfCategory> items) { m_giftSelected = std::move(items); }
    int32_t viewingTabIndex() const { return m_viewingTabIndex; }
    const std::vector<std::shared_ptr<platform::Button>>& tabs() const { return m_tabs; }
    const std::vector<std::shared_ptr<GiftPageView>>& viewControllers() const { return m_viewControllers; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return m_scrollView; }
    const std::shared_ptr<platform::PageControl>& pageControl() const { return m_pageControl; }

    static const platform::InterfaceTable& menuGiftInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuGiftInterfaceTable(); }

private:
    void setTabPicture(platform::Button& tab, int index, bool active) const;
    int32_t viewingCategoryId() const;
    // The page the scroll view rests on; asks for it when it is new.
    void showPageReached(platform::ScrollView& scroll);

    std::shared_ptr<platform::ScrollView> m_scrollView;
    std::shared_ptr<platform::PageControl> m_pageControl;
    std::vector<std::shared_ptr<GiftPageView>> m_viewControllers;
    std::vector<CategoryShopInfo> m_listGifts;
    std::vector<std::shared_ptr<platform::Button>> m_tabs;
    int32_t m_viewingTabIndex = 0;
    std::shared_ptr<const ItemsOfCategory> m_giftSelected;
    bool m_pageControlUsed = false;
    int32_t m_currentPage = 0;
    int32_t m_theSecondInitScrollView = 0;
    // The pages asked for per category, oldest first: an answer names its
    // category but not its page, and the server answers in the order asked.
    std::map<int32_t, std::deque<int32_t>> m_requestedPages;
};
