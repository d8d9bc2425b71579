/*
 * Runs the profile screen with the panels it hosts for belongings, item lists and unconfirmed
 * purchase receipts, against a scripted lobby server. The fixture signs in, opens the profile,
 * switches to its items tab and only then fetches the panels. From there a tap sends a request,
 * the test answers it, and the list, balance, worn avatar or waiting overlay is checked. Receipts
 * are stored outside the screens, so the tests add them before the screen is made. The layout of
 * the receipts is checked on a screen made by itself, once for each device.
 */
#include "screens/lobby/LobbyFlowTest.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/ProfileDialogs.h"
#include "app/ProfileItemsHost.h"
#include "app/ResourceCaches.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/VuroViewController.h"
#include "lobby/IProfileScreen.h"
#include "lobby/PendingReceipts.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/ProgressHud.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/community/ProfileView.h"
#include "screens/shop/AssetsView.h"
#include "screens/shop/ItemProfileView.h"
#include "screens/shop/TransactionView.h"

namespace {

using platform::IndexPath;

// The real profile screen with the shop's panels it hosts: the belongings menu
// on its items tab, the list panel over it, the pending receipts on their tab.
struct ProfileWithPanels {
    // The panels below are fetched from this screen once its items tab has been opened.
    std::shared_ptr<ProfileView> screen;
    std::shared_ptr<ItemProfileView> panel;
    std::shared_ptr<AssetsView> assets;
    std::shared_ptr<TransactionView> transactions;
    // Opens the receipts tab. It is kept as a call so that only the tests about receipts switch to
    // it.
    std::function<void()> showTransactions;
};

class ProfilePanelsFlowTest : public LobbyFlowTest {
protected:
    // The notification center is process-wide; observers left in it by these screens could
    // otherwise hear the next test's notifications.
    ~ProfilePanelsFlowTest() override { platform::NotificationCenter::defaultCenter().resetForTesting(); }

    void openProfile()
    {
        signIn();
        // Receipts are kept per user, and this name selects the ones the receipts panel lists, so
        // it is set before the screen is made.
        platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_LOGIN_USERNAME");
        profile = std::make_shared<ProfileWithPanels>();
        profile->screen = ScreenRegistry::make<ProfileView>("ProfileView");
        ASSERT_TRUE(profile->screen);
        push(profile->screen);
        // Three seconds let the opened screen come to rest before one of its tabs is tapped.
        settle(3.0);
        ASSERT_TRUE(driver.tap(*driver.outlet<platform::Button>(*profile->screen, "btnTabOwner")));
        settle();
        // The profile hands its panels out under other types. A cast that does not fit gives null,
        // which the assertion below reports here, before a test uses the panel.
        profile->panel = std::dynamic_pointer_cast<ItemProfileView>(profile->screen->itemProfileView());
        profile->assets = std::dynamic_pointer_cast<AssetsView>(profile->screen->assetsView());
        profile->transactions = std::dynamic_pointer_cast<TransactionView>(profile->screen->transactionView());
        ASSERT_TRUE(profile->panel && profile->assets && profile->transactions);
        // The closure is held by `profile`, a member of this fixture, so the captured `this` stays
        // valid for as long as it can be called.
        profile->showTransactions = [this] {
            ASSERT_TRUE(driver.tap(*driver.outlet<platform::Button>(*profile->screen, "btnTabTransaction")));
        };
    }

    void chooseBelonging(int row)
    {
        // Row 0 asks for the avatars, row 1 for the items and row 2 for the gifts. The answer
        // fills the panel that slides over this menu.
        ASSERT_TRUE(driver.selectRow(*profile->assets->myTableView(), IndexPath::forRow(row, 0)));
        settle();
    }

    void tapListRow(int row)
    {
        ASSERT_TRUE(driver.selectRow(*profile->panel->tbvItem(), IndexPath::forRow(row, 0)));
        settle();
    }

    std::size_t receiptOverlays() const
    {
        // Counts the overlays in the view, because hud() gives a single pointer and could not tell
        // two waiting resends from one.
        return profile->transactions->view().subviewsOfKind<platform::ProgressHud>().size();
    }

    std::shared_ptr<ProfileWithPanels> profile;
};

TEST_F(ProfilePanelsFlowTest, aGiftOpenedWithSuccessLeavesTheListAndCreditsTheMoney)
{
    openProfile();
    chooseBelonging(2);
    // CS_SHOP serves several requests, told apart by the first byte: 16 asks for the list of gifts
    // and 17 opens one.
    auto ask = server.expectRequest(LobbyCommand::CS_SHOP);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->readByte(), 16);
    // Each gift is two numbers and two strings, with no count in front. The first number
    // identifies it: 3 for "Hộp quà", 4 for "Thiệp".
    ASSERT_TRUE(server.send(ReplyBytes(101).byte(16).int32(3).int32(30).utf("Hộp quà").utf("mở ra").int32(4).int32(31)
                                .utf("Thiệp").utf("chúc mừng").received()));
    ASSERT_TRUE(waitUntil([&] { return profile->panel->dataItemCount() == 2; }));
    settle();

    tapListRow(1);
    auto open = server.expectRequest(LobbyCommand::CS_SHOP);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->readByte(), 17);
    // Row 1 is the second gift, so its number 4 goes out and not the row index.
    EXPECT_EQ(open->readInt(), 4);
    // A refusal shows the server's text and changes nothing.
    ASSERT_TRUE(server.send(ReplyBytes(101).byte(17).byte(1).utf("Quà đã mở").int32(300).received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(driver.visibleAlert()->message(), "Quà đã mở");
    driver.tapAlertButton(driver.alertButtonTitles().front());
    EXPECT_EQ(profile->panel->dataItemCount(), 2u);

    // After the leading 17, a 0 means opened where the refusal had a 1. The reply names no gift,
    // so the panel has to remember the tapped row, and it still does so after the refusal.
    ASSERT_TRUE(server.send(ReplyBytes(101).byte(17).byte(0).utf("Bạn nhận 300").int32(300).received()));
    ASSERT_TRUE(waitUntil([&] { return profile->panel->dataItemCount() == 1; }));
    // The refusal carried 300 as well. Had it been credited, the sum here would be kMoney + 600.
    EXPECT_EQ(UIController::myInfo()->money(), kMoney + 300);
    EXPECT_EQ(profile->panel->events().front().name(), "Hộp quà") << "the row last tapped went";
}

// Each list is asked for as the panel slides in; the panel fills when it comes,
// with no spinner of its own meanwhile.
TEST_F(ProfilePanelsFlowTest, theBelongingsPanelFillsWhenItsListComes)
{
    openProfile();
    // One row of the menu: the request it sends, the reply that fills the panel, and the name the
    // panel then reports for the list it shows.
    struct Case {
        int row;
        int16_t request;
        ReplyBytes reply;
        const char* list;
    };
    const Case cases[] = {
        {0, LobbyCommand::CS_MY_AVATARS, ReplyBytes(1010).int32(1).int32(42).int32(5).utf("Áo").utf("đẹp"), ItemProfileView::kReloadMyAvatars},
        {1, LobbyCommand::CS_SHOP,
            ReplyBytes(101).byte(3).int32(2).byte(0).int32(1).int32(70).int32(5).utf("Mũ").int32(50).utf("ấm").boolean(true), ItemProfileView::kReloadMyItems},
        {2, LobbyCommand::CS_SHOP, ReplyBytes(101).byte(16).int32(3).int32(30).utf("Hộp quà").utf("mở ra"), ItemProfileView::kReloadItemEvent},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.row);
        chooseBelonging(test.row);
        ASSERT_TRUE(server.expectRequest(test.request, 10.0));
        EXPECT_FALSE(profile->panel->isLoading());
        ASSERT_TRUE(server.send(test.reply.received()));
        // Waits for the list's name and not for a row count: each of the three replies brings one
        // entry, so a count of 1 could be left over from the case before.
        ASSERT_TRUE(waitUntil([&] { return profile->panel->selectedItem() == test.list; }, 10.0));
        EXPECT_EQ(profile->panel->dataItemCount(), 1u);
        EXPECT_FALSE(profile->panel->isLoading());
        // The panel lies over the menu, so it is closed before the next row is chosen.
        profile->panel->close();
        settle();
    }
}

TEST_F(ProfilePanelsFlowTest, anAvatarIsWornAtOnceAndAnItemOnlyClosesThePanel)
{
    openProfile();
    // Avatar 5 is the first entry of the reply below, so row 0 starts out as the worn one. In each
    // entry the second number is the avatar's: 5, then 6. The leading 99 is no count, since two
    // entries are expected.
    UIController::myInfo()->setAvatar(5);
    chooseBelonging(0);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_MY_AVATARS));
    ASSERT_TRUE(server.send(
        ReplyBytes(1010).int32(99).int32(42).int32(5).utf("Áo").utf("đẹp").int32(42).int32(6).utf("Mũ").utf("ấm").received()));
    ASSERT_TRUE(waitUntil([&] { return profile->panel->dataItemCount() == 2; }));
    settle();
    // The worn avatar is marked by the accessory view of its row. A row that has no cell counts as
    // not worn.
    auto worn = [&](int row) {
        auto cell = profile->panel->tbvItem()->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        return cell && cell->accessoryView() != nullptr;
    };
    EXPECT_TRUE(worn(0));
    EXPECT_FALSE(worn(1));

    tapListRow(1);
    EXPECT_EQ(UIController::myInfo()->avatar(), 6) << "changed before the server answers";
    auto change = server.expectRequest(LobbyCommand::CS_CHANGE_AVATAR);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->readInt(), 6);
    ASSERT_TRUE(server.send(ReplyBytes(1008).int32(6).received()));
    // The mark moves once the table has been redrawn after the confirmation, so the wait settles a
    // little before each look at the row.
    EXPECT_TRUE(waitUntil([&] {
        settle(0.1);
        return worn(1);
    }));
    EXPECT_FALSE(worn(0));

    chooseBelonging(1);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_SHOP));
    ASSERT_TRUE(server.send(
        ReplyBytes(101).byte(3).int32(2).byte(0).int32(1).int32(70).int32(5).utf("Mũ").int32(50).utf("ấm").boolean(true).received()));
    // The avatars filled this panel before, so the wait is for the name of the items list.
    ASSERT_TRUE(waitUntil([&] { return profile->panel->selectedItem() == ItemProfileView::kReloadMyItems; }));
    settle();
    // Empties the server's queue, so that the next batch holds only what the tap on the item
    // causes.
    ASSERT_TRUE(server.takeRequestsBeforeBarrier()) << "what opening the screen asked for";
    tapListRow(0);
    const auto requests = server.takeRequestsBeforeBarrier();
    ASSERT_TRUE(requests);
    std::vector<int16_t> sent;
    for (const auto& request : *requests) {
        // Requests for pictures come from drawing and not from choosing an item, so they are left
        // out of the comparison.
        if (request.commandId() != LobbyCommand::CS_GET_IMAGE)
            sent.push_back(request.commandId());
    }
    EXPECT_EQ(sent, std::vector<int16_t> {}) << "an item is not sent anywhere";
}

TEST_F(ProfilePanelsFlowTest, aPendingReceiptIsResentUntilTheServerAcceptsIt)
{
    // Two accounts share the receipt storage. The second receipt is there to show that it is
    // neither listed for "binh" nor removed with his.
    PendingReceipts::add(PendingReceipts::entry("binh", "Gói 7", "UkVD", "Dec 14, 2026 10:00"));
    PendingReceipts::add(PendingReceipts::entry("lan", "Gói 9", "TEFO", "Dec 14, 2026 11:00"));
    openProfile();
    profile->showTransactions();
    settle();
    auto& table = *profile->transactions->myTableView();
    ASSERT_EQ(table.numberOfRowsInSection(0), 1) << "only the signed-in user's receipts";

    ASSERT_TRUE(driver.selectRow(table, IndexPath::forRow(0, 0)));
    // A resend has the same form as the first sending: type 5, then the receipt.
    auto resend = server.expectRequest(LobbyCommand::CS_CHARGE_MONEY);
    ASSERT_TRUE(resend);
    EXPECT_EQ(resend->readByte(), 5);
    EXPECT_EQ(resend->readUTF(), "UkVD");
    EXPECT_NE(profile->transactions->hud(), nullptr);
    EXPECT_EQ(receiptOverlays(), 1u);

    // Refused: the dialog offers to try again with the receipt the server named.
    ASSERT_TRUE(server.send(ReplyBytes(71).byte(0).byte(0).utf("Thử lại sau").utf("UkVD").int64(0).received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    settle();
    // The overlay goes with the reply, while the dialog is still up and unanswered.
    EXPECT_EQ(receiptOverlays(), 0u);
    // OK means trying again here: it sends the same receipt without the row being tapped a second
    // time.
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    auto retry = server.expectRequest(LobbyCommand::CS_CHARGE_MONEY);
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->readByte(), 5);
    EXPECT_EQ(retry->readUTF(), "UkVD");
    settle();

    // With a 1 in place of the 0 the server accepts. The row goes, and the 9000 at the end of the
    // reply becomes the user's balance.
    ASSERT_TRUE(server.send(ReplyBytes(71).byte(0).byte(1).utf("Đã cộng").utf("UkVD").int64(9000).received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    settle();
    EXPECT_EQ(table.numberOfRowsInSection(0), 0);
    EXPECT_EQ(PendingReceipts::entriesOfUser("lan").size(), 1u) << "another account's receipt stays";
    EXPECT_EQ(UIController::myInfo()->money(), 9000);
}

// Each resend keeps its own overlay over the receipts, and each reply takes one
// away: none is left once both have been answered.
TEST_F(ProfilePanelsFlowTest, eachResentReceiptWaitsUnderItsOwnOverlayUntilAReplyTakesOneAway)
{
    PendingReceipts::add(PendingReceipts::entry("binh", "Gói 7", "UkVD", "Dec 14, 2026 10:00"));
    PendingReceipts::add(PendingReceipts::entry("binh", "Gói 9", "TEFO", "Dec 14, 2026 11:00"));
    openProfile();
    profile->showTransactions();
    settle();
    auto& table = *profile->transactions->myTableView();
    for (int row = 0; row < 2; ++row) {
        // The selection method is called directly: when row 1 is chosen, the overlay of row 0
        // already lies over the list.
        profile->transactions->tableViewDidSelectRowAtIndexPath(table, IndexPath::forRow(row, 0));
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CHARGE_MONEY));
    }
    settle();
    EXPECT_EQ(receiptOverlays(), 2u);
    for (const char* receipt : {"UkVD", "TEFO"}) {
        SCOPED_TRACE(receipt);
        // This is 2 at the first reply and 1 at the second, so the count runs 2, 1, 0. Comparing
        // with the previous count shows that a reply removes exactly one overlay.
        const std::size_t before = receiptOverlays();
        ASSERT_TRUE(server.send(ReplyBytes(71).byte(0).byte(0).utf("Thử lại sau").utf(receipt).int64(0).received()));
        ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
        // Cancel ends the matter for this receipt; OK would send it again and start a new wait.
        ASSERT_TRUE(driver.tapAlertButton(text("VURO_cancel")));
        settle();
        EXPECT_EQ(receiptOverlays(), before - 1);
    }
}

// The belongings and the pending receipts are full screens shown as the
// profile's panels: each keeps its own side menu, shown, closed just outside the
// right edge, where it covers nothing of the profile.
TEST_F(ProfilePanelsFlowTest, theBelongingsAndReceiptsKeepTheirSideMenusClosedPastTheRightEdge)
{
    openProfile();
    profile->showTransactions();
    settle();
    // The profile's width is used, because the menus are measured in the profile's coordinates.
    const double width = profile->screen->view().bounds().width();
    // Both panels are cast to their common base because the braced list needs elements of one
    // type.
    for (VuroViewController* panel : {static_cast<VuroViewController*>(profile->assets.get()),
             static_cast<VuroViewController*>(profile->transactions.get())}) {
        const auto& menu = panel->viewMenu();
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->isHidden());
        // The left edge is compared, so a menu that starts exactly at the right edge of the screen
        // counts as closed.
        EXPECT_GE(menu->convertRectTo(menu->bounds(), &profile->screen->view()).minX(), width);
    }
}

// A confirmed change of avatar first refreshes the avatar list's pictures and
// then redraws the profile's own avatar: the pictures are asked for in that order.
TEST_F(ProfilePanelsFlowTest, aConfirmedAvatarRefreshesTheListsPicturesBeforeTheProfilesAvatar)
{
    openProfile();
    // Avatar 5 is worn first and the tap changes to 6, so the two pictures can be told apart in
    // the order of requests.
    UIController::myInfo()->setAvatar(5);
    chooseBelonging(0);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_MY_AVATARS));
    ASSERT_TRUE(server.send(
        ReplyBytes(1010).int32(99).int32(42).int32(5).utf("Áo").utf("đẹp").int32(42).int32(6).utf("Mũ").utf("ấm").received()));
    ASSERT_TRUE(waitUntil([&] { return profile->panel->dataItemCount() == 2; }));
    settle();
    tapListRow(1);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CHANGE_AVATAR));
    // Drops what opening the list and tapping the row have sent, so that only the requests caused
    // by the confirmation are read below.
    ASSERT_TRUE(server.takeRequestsBeforeBarrier());
    // The pictures were asked for once already; they are asked for again.
    Resources::getInstance().caches().forgetRequests();

    ASSERT_TRUE(server.send(ReplyBytes(1008).int32(6).received()));
    const auto requests = server.takeRequestsBeforeBarrier();
    ASSERT_TRUE(requests);
    std::vector<int32_t> pictures;
    // Each request is copied, because reading moves through its bytes and the batch is const. The
    // command is compared first, so only picture requests have a byte read; after a 4 comes the
    // avatar's number.
    for (auto request : *requests) {
        if (request.commandId() == LobbyCommand::CS_GET_IMAGE && request.readByte() == 4)
            pictures.push_back(request.readInt());
    }
    // Had the profile's avatar been redrawn first, 6 would stand before 5.
    EXPECT_EQ(pictures, (std::vector<int32_t> {5, 6})) << "the list's first avatar, then the one worn";
}

// Each receipt's date is shown as it is kept.
TEST_F(ProfilePanelsFlowTest, everyPendingReceiptShowsItsDateAsKept)
{
    // The three dates have different forms, and the last is plain words. Parsing and formatting
    // them again could not give back all three unchanged.
    PendingReceipts::add(PendingReceipts::entry("binh", "Gói 7", "UkVD", "Dec 14, 2026 10:00"));
    PendingReceipts::add(PendingReceipts::entry("binh", "Gói 9", "TEFO", "21:45 13/12/2026"));
    PendingReceipts::add(PendingReceipts::entry("binh", "Gói 3", "QUJD", "hôm qua"));
    openProfile();
    profile->showTransactions();
    settle();
    auto& table = *profile->transactions->myTableView();
    ASSERT_EQ(table.numberOfRowsInSection(0), 3);
    std::vector<std::string> dates;
    for (int row = 0; row < 3; ++row) {
        // The cells are asked from the data source directly, so the check does not depend on which
        // rows are on screen.
        auto cell = table.dataSource()->tableViewCellForRowAtIndexPath(table, IndexPath::forRow(row, 0));
        ASSERT_TRUE(cell && cell->detailTextLabel());
        dates.push_back(cell->detailTextLabel()->text());
    }
    EXPECT_EQ(dates, (std::vector<std::string> {"Dec 14, 2026 10:00", "21:45 13/12/2026", "hôm qua"}));
}

// On each device the pending receipts are a list as wide as the screen, on no
// panel of their own: a 30-point header, "phong-tieu-de.png" as wide as the
// screen under the red bold 15 title "VURO_Title_Transaction" at (50, 5, 300,
// 30) on the phone and (360, 5, 300, 30) on the tablet; rows 40 high with the
// purchase name in white, the date under it, "credit_card.png" and no chevron.
TEST_F(ProfilePanelsFlowTest, thePendingReceiptsHeaderAndRowsStandAsBuiltOnEachDevice)
{
    // There is no sign-in here: the name under this key is enough to select whose receipts are
    // listed.
    platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_LOGIN_USERNAME");
    PendingReceipts::add(PendingReceipts::entry("binh", "Gói 7", "UkVD", "Dec 14, 2026 10:00"));
    // Only the width and the title's place differ by device: the 300-point title spans x 50 to 350
    // on the phone and 360 to 660 on the tablet.
    const struct {
        platform::Device::Idiom idiom;
        double width;
        platform::Rect title;
    } devices[] = {
        {platform::Device::Idiom::Phone, 480, {50, 5, 300, 30}},
        {platform::Device::Idiom::Pad, 1024, {360, 5, 300, 30}},
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.idiom == platform::Device::Idiom::Pad ? "tablet" : "phone");
        // The idiom is set before the panel is made, so that the panel is built for that device.
        platform::Device::setIdiom(device.idiom);
        auto panel = ScreenRegistry::make<TransactionView>("TransactionView");
        ASSERT_NE(panel, nullptr);
        // Each part placed directly on the screen has to be a named outlet; a part without a name
        // would be an additional box around or behind the list.
        for (const auto& part : panel->view().subviews())
            EXPECT_FALSE(part->outletName().empty()) << "a box at " << part->frame().origin.x << "," << part->frame().origin.y;
        auto& table = *panel->myTableView();
        EXPECT_EQ(table.frame().origin.x, 0);
        EXPECT_EQ(table.frame().size.width, device.width);
        ASSERT_EQ(table.numberOfRowsInSection(0), 1);

        EXPECT_EQ(table.delegate()->tableViewHeightForHeaderInSection(table, 0), 30);
        auto header = table.delegate()->tableViewViewForHeaderInSection(table, 0);
        // Exactly two parts, and their order matters: the band comes first and the title after it,
        // so the title is drawn on top.
        ASSERT_TRUE(header && header->subviews().size() == 2);
        EXPECT_EQ(header->frame(), (platform::Rect {0, 0, device.width, 30}));
        auto* band = dynamic_cast<platform::ImageView*>(header->subviews()[0].get());
        ASSERT_TRUE(band && band->image());
        EXPECT_EQ(band->image()->name(), "phong-tieu-de.png");
        EXPECT_EQ(band->frame(), (platform::Rect {0, 0, device.width, 30}));
        auto* title = dynamic_cast<platform::Label*>(header->subviews()[1].get());
        ASSERT_TRUE(title);
        EXPECT_EQ(title->frame(), device.title);
        EXPECT_EQ(title->text(), text("VURO_Title_Transaction"));
        EXPECT_EQ(title->textColor(), platform::Color::red());
        EXPECT_EQ(title->font(), platform::Font::boldSystemFont(15));
        EXPECT_EQ(title->textAlignment(), platform::TextAlignment::Center);

        EXPECT_EQ(table.delegate()->tableViewHeightForRowAtIndexPath(table, IndexPath::forRow(0, 0)), 40);
        auto cell = table.dataSource()->tableViewCellForRowAtIndexPath(table, IndexPath::forRow(0, 0));
        ASSERT_TRUE(cell && cell->detailTextLabel());
        EXPECT_EQ(cell->textLabel().text(), "Gói 7");
        EXPECT_EQ(cell->textLabel().textColor(), platform::Color::white());
        EXPECT_EQ(cell->detailTextLabel()->text(), "Dec 14, 2026 10:00");
        ASSERT_TRUE(cell->imageView().image());
        EXPECT_EQ(cell->imageView().image()->name(), "credit_card.png");
        // A chevron would show up as an accessory view.
        EXPECT_FALSE(cell->accessoryView());
        // The lines in the subtitle cell's own fonts: bold 18 over 14.
        platform::TableViewCell standard(platform::TableViewCellStyle::Subtitle, "standard");
        EXPECT_EQ(cell->textLabel().font(), standard.textLabel().font());
        // The comparison with a fresh subtitle cell shows that the fonts are the standard ones;
        // the fixed sizes also catch a change in that standard.
        EXPECT_EQ(cell->textLabel().font(), platform::Font::boldSystemFont(18));
        EXPECT_EQ(cell->detailTextLabel()->font(), platform::Font::systemFont(14));
        // In its 40-point row the card and both lines stand inside the row, the
        // card whole and square.
        cell->setFrame({0, 0, device.width, 40});
        // The frames of the parts depend on the cell's size, so layout is forced once the cell has
        // its 40-point height and before they are read.
        cell->layoutIfNeeded();
        const platform::Rect card = cell->imageView().frame();
        // Equal sides show that the card is neither stretched nor squeezed to fit the row.
        EXPECT_EQ(card.width(), card.height());
        for (const platform::Rect part : {card, cell->textLabel().frame(), cell->detailTextLabel()->frame()}) {
            // Touching the edges is allowed: a part may start at 0 and end at 40.
            EXPECT_GE(part.minY(), 0);
            EXPECT_LE(part.maxY(), 40);
        }
        // Standing inside the row is not enough, as a label squeezed flat would pass that too.
        // Each label must also be at least as tall as one line of its font, rounded up to a whole
        // point, so that no text is cut.
        EXPECT_GE(cell->textLabel().frame().height(), std::ceil(cell->textLabel().font().lineHeight()));
        EXPECT_GE(cell->detailTextLabel()->frame().height(), std::ceil(cell->detailTextLabel()->font().lineHeight()));
    }
    // The idiom is global and the tablet came last in the loop, so the phone is set again for the
    // tests that follow.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

} // namespace
