#include "app/ResourceCaches.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/model/Asset.h"
#include "app/model/Avatar.h"
#include "app/model/UserItemInfo.h"
#include "app/model/UserItemsOfCategory.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/foundation/Notification.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewTypes.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"
#include "screens/shop/ItemProfileView.h"
#include "screens/shop/TopupGuide.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Idiom = platform::Device::Idiom;

class ListPopupPanelsTest : public testing_support::MainLoopTest {
protected:
    ~ListPopupPanelsTest() override { platform::Device::setIdiom(Idiom::Phone); }
};

bool holdsALabel(const platform::View& sheet)
{
    for (const auto& child : sheet.subviews()) {
        if (dynamic_cast<const platform::Label*>(child.get()))
            return true;
    }
    return false;
}

// The lottery results, the owned goods and the top-up guide carry no title of
// their own: their panel is plain, the list or text starts just inside its rim,
// and no band is left empty above it.
TEST_F(ListPopupPanelsTest, TheListStartsAtThePanelsTopWithNoTitleBandAboveIt)
{
    struct Case {
        const char* popup;
        const char* content;
    };
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        const double inset = idiom == Idiom::Pad ? 28 : 14;
        for (const Case c : {Case {"LottoHistoryView", "tblHistory"}, Case {"ItemProfileView", "tbvItem"}, Case {"TopupGuide", "tview"}}) {
            SCOPED_TRACE(std::string(c.popup) + (idiom == Idiom::Pad ? " on the tablet" : " on the phone"));
            auto popup = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(ScreenRegistry::make(c.popup));
            ASSERT_TRUE(popup);
            popup->view();
            const auto& sheet = popup->actionSheetView();
            ASSERT_TRUE(sheet);
            ASSERT_FALSE(sheet->subviews().empty());
            auto art = std::dynamic_pointer_cast<platform::ImageView>(sheet->subviews().front());
            ASSERT_TRUE(art);
            ASSERT_TRUE(art->image());
            EXPECT_EQ(art->image()->name(), "settings-panel.png");
            const platform::View* content = nullptr;
            for (const auto& child : sheet->subviews()) {
                if (child->outletName() == c.content)
                    content = child.get();
            }
            ASSERT_NE(content, nullptr);
            EXPECT_LE(content->frame().minY() - art->frame().minY(), inset);
            EXPECT_FALSE(holdsALabel(*sheet));
        }
    }
}

// The owned goods' panel is as wide as its rows: the table holds a row's longer
// line (to x 355) with less than the current-avatar mark's width to spare, shows
// four whole rows, and the panel rims it by at most 30 points a side.
TEST_F(ListPopupPanelsTest, TheOwnedGoodsPanelFitsItsRows)
{
    constexpr double kLongerLineEnd = 55 + 300;
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto popup = std::dynamic_pointer_cast<ItemProfileView>(ScreenRegistry::make("ItemProfileView"));
        ASSERT_TRUE(popup);
        popup->view();
        const auto& table = popup->tbvItem();
        ASSERT_TRUE(table);
        const auto mark = platform::Image::named("online.png");
        ASSERT_TRUE(mark);
        EXPECT_GE(table->frame().width(), kLongerLineEnd);
        EXPECT_LT(table->frame().width() - kLongerLineEnd, mark->size().width);
        const double row = *popup->tableViewHeightForRowAtIndexPath(*table, platform::IndexPath::forRow(0, 0));
        EXPECT_EQ(table->frame().height(), 4 * row);
        auto art = popup->actionSheetView()->subviews().front();
        EXPECT_LE(table->frame().minX() - art->frame().minX(), 30);
        EXPECT_LE(art->frame().maxX() - table->frame().maxX(), 30);
    }
}

// The guide of the gallery's four ways to top up fits the phone's text view
// without scrolling.
TEST_F(ListPopupPanelsTest, TheGuidesFourWaysFitThePhonesTextView)
{
    auto guide = std::dynamic_pointer_cast<TopupGuide>(ScreenRegistry::make("TopupGuide"));
    ASSERT_TRUE(guide);
    guide->view();
    ASSERT_TRUE(guide->tview());
    auto& text = *guide->tview();
    guide->showInfo("Thẻ cào: chọn \"Thẻ cào\", nhập số seri và mã thẻ rồi bấm Đồng ý.\n"
                    "Tin nhắn: soạn NAP tên đăng nhập gửi 8077.\n"
                    "Gói nạp qua cửa hàng được cộng ngay khi thanh toán xong.\n"
                    "Từ nay đến hết Chủ nhật, nạp thẻ được tặng thêm 10% Zel.");
    text.layoutIfNeeded();
    EXPECT_GT(text.contentSize().height, 4 * text.font().lineHeight());
    EXPECT_LE(text.contentSize().height, text.bounds().height());
}

// Counts the avatar list's redraws: the table asks its source for its sections
// once a redraw.
class RedrawCounter : public platform::TableViewDataSource {
public:
    explicit RedrawCounter(ItemProfileView& panel) : m_panel(panel) {}
    int numberOfSectionsInTableView(platform::TableView&) override
    {
        ++redraws;
        return 1;
    }
    int tableViewNumberOfRowsInSection(platform::TableView& table, int section) override
    {
        return m_panel.tableViewNumberOfRowsInSection(table, section);
    }
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override
    {
        return m_panel.tableViewCellForRowAtIndexPath(table, path);
    }
    int redraws = 0;

private:
    ItemProfileView& m_panel;
};

// Refreshing a list's pictures redraws the list after each record, and while
// a picture is missing looks again 0.033 s later; each refresh keeps looking on
// its own until every picture is there. The avatars, the items and the event
// items are refreshed alike, each only while its own list is shown, and a
// refresh asked by the list's number runs on the main thread's loop.
TEST_F(ListPopupPanelsTest, EachListIsRedrawnAfterEachRecordAndLooksAgainUntilEveryPictureIsThere)
{
    const std::vector<int32_t> ids = {88101, 88102, 88103};
    for (const int32_t list : {0, 1, 2}) {
        SCOPED_TRACE("list " + std::to_string(list));
        const testing_support::TemporaryDirectory pictures;
        platform::UserDefaults::setStandardDirectory(pictures.path());
        Resources::resetForTesting();
        auto panel = std::dynamic_pointer_cast<ItemProfileView>(ScreenRegistry::make("ItemProfileView"));
        ASSERT_TRUE(panel);
        panel->view();
        std::function<void()> refresh;
        std::function<std::vector<bool>()> held;
        if (list == 0) {
            std::vector<Avatar> avatars(ids.size());
            for (std::size_t at = 0; at < ids.size(); ++at)
                avatars[at].setAvatarId(ids[at]);
            panel->reloadDataAvatar(platform::Notification {ItemProfileView::kReloadMyAvatars, avatars});
            refresh = [&panel] { panel->updateAvatarImage(); };
            held = [&panel] {
                std::vector<bool> out;
                for (const auto& avatar : panel->avatars())
                    out.push_back(avatar.img() != nullptr);
                return out;
            };
        } else if (list == 1) {
            std::vector<UserItemInfo> items(ids.size());
            for (std::size_t at = 0; at < ids.size(); ++at)
                items[at].setItemId(ids[at]);
            UserItemsOfCategory page;
            page.setUserItemsList(items);
            panel->reloadDataItem(platform::Notification {ItemProfileView::kReloadMyItems, page});
            refresh = [&panel] { panel->updateItemImage(); };
            held = [&panel] {
                std::vector<bool> out;
                for (const auto& item : panel->items())
                    out.push_back(item.imageIcon() != nullptr);
                return out;
            };
        } else {
            std::vector<Asset> events(ids.size());
            for (std::size_t at = 0; at < ids.size(); ++at)
                events[at].setImgAssetId(ids[at]);
            panel->reloadDataItemEvent(platform::Notification {ItemProfileView::kReloadItemEvent, events});
            refresh = [&panel] { panel->updateEventItemImage(); };
            held = [&panel] {
                std::vector<bool> out;
                for (const auto& event : panel->events())
                    out.push_back(event.icon() != nullptr);
                return out;
            };
        }
        auto& table = *panel->tbvItem();
        RedrawCounter counter(*panel);
        table.setDataSource(&counter);
        table.reloadData();
        const int perRedraw = counter.redraws;
        ASSERT_GT(perRedraw, 0);

        // Another list's refresh leaves the shown list alone.
        counter.redraws = 0;
        panel->updateListAvatarImages((list + 1) % 3);
        panel->updateListAvatarImages((list + 2) % 3);
        advance(0);
        EXPECT_EQ(counter.redraws, 0);

        panel->updateListAvatarImages(list);
        EXPECT_EQ(counter.redraws, 0) << "the refresh waits for the main thread's loop";
        advance(0);
        EXPECT_EQ(counter.redraws, 3 * perRedraw) << "one redraw for each record";

        // A second refresh while the pictures are missing looks again beside the first.
        refresh();
        counter.redraws = 0;
        advance(ItemProfileView::kPictureRetrySeconds);
        EXPECT_EQ(counter.redraws, 2 * 3 * perRedraw);

        for (const int32_t id : ids)
            Resources::getInstance().caches().storePicture({'G', 'I', 'F', '8', '9', 'a', 8, 0, 8, 0}, id);
        // The look that finds the pictures still counts them as missing: one more
        // look finds none missing and stops.
        advance(ItemProfileView::kPictureRetrySeconds);
        advance(ItemProfileView::kPictureRetrySeconds);
        EXPECT_EQ(held(), std::vector<bool>(ids.size(), true));
        counter.redraws = 0;
        advance(10 * ItemProfileView::kPictureRetrySeconds);
        EXPECT_EQ(counter.redraws, 0) << "every picture is there: no more looks";
        table.setDataSource(panel.get());
    }
}

} // namespace
