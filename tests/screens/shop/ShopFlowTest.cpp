/*
 * Drives the avatar and item shops from outside, with taps and with server replies written out
 * byte by byte, then checks what is drawn, stored, sent and deducted. Each flow test opens a shop
 * through its entry screen, takes the client's request from the fake server, sends an answer,
 * waits for a visible or stored result and only then compares. The avatar shop has tabs and pages
 * kept by page and type, while the item shop has no tabs and uses one command for both listing and
 * buying. The fixture holds the open shop, so its helpers work only after the shop has been
 * opened.
 */
#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/WindowTitle.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/AvatarShopView.h"
#include "screens/shop/ShopPageView.h"
#include "screens/shop/ShopView.h"
#include "transport/Message.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::IndexPath;

// Builds an avatar page answer: the page total first, then id, name, price, type and 30 days for
// each avatar. The reply has no field for the page number, so a test decides which page it answers
// by the order in which it sends it.
ReplyBytes avatarPage(int32_t totalPages, int32_t type, std::initializer_list<std::pair<int32_t, int32_t>> idsAndPrices)
{
    ReplyBytes reply(1201);
    reply.int32(totalPages);
    for (auto [id, price] : idsAndPrices)
        reply.int32(id).utf("Áo " + std::to_string(id)).int32(price).int32(type).int32(30);
    return reply;
}

// Helpers that touch `shop` dereference it unchecked, so openShop must come first. Requests taken
// by expectPageRequest are gone from the server's queue, which is why sentSinceLastLook reports
// just what came after them.
class ShopFlowTest : public LobbyFlowTest {
protected:
    static constexpr int16_t kPictureRequest = LobbyCommand::CS_GET_IMAGE;

    // Opens the shop of `kind` from the shop's entry screen.
    void openShop(int kind, bool signInFirst = true)
    {
        // A test that opens several shops signs in for the first one and passes false for the
        // rest.
        if (signInFirst)
            signIn();
        entry = ScreenRegistry::make<ShopView>("ShopView");
        push(entry);
        // The entry screen's outlet decides the kind: 0 goes through "viewAvatars", any other
        // value through "viewItems".
        ASSERT_TRUE(driver.tap(*driver.outlet(*entry, kind == 0 ? "viewAvatars" : "viewItems")));
        settle();
        // The cast gives null when another screen is on top, so a tap that opened nothing stops at
        // the next check. Taking shared ownership keeps the screen alive for the test even after
        // it is popped.
        shop = std::dynamic_pointer_cast<AvatarShopView>(application->navigation()->topViewController()->shared_from_this());
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->kindOfShop(), kind);
    }

    // Takes one page request and reads its fields in wire order, page before type. Pages count
    // from 0 and types from 1, so the tab at index 1 asks for type 2.
    void expectPageRequest(int32_t page, int32_t type)
    {
        auto request = server.expectRequest(LobbyCommand::CS_AVATAR_SHOP_PAGE);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->readInt(), page);
        EXPECT_EQ(request->readInt(), type);
    }

    void tapTab(int index)
    {
        auto& bar = *shop->tabBar();
        // Turns the item's rectangle from the bar's own coordinates into the window's, where taps
        // are given. The item shop has no tab bar, so this helper is for the avatar shop alone.
        const auto rect = bar.convertRectTo(bar.itemRect(static_cast<std::size_t>(index)), nullptr);
        driver.tapAt({rect.midX(), rect.midY()});
        settle();
    }

    void tapNextPage()
    {
        auto& dots = *shop->pageControl();
        const auto rect = dots.convertRectTo(dots.bounds(), nullptr);
        // Three quarters of the way across lies in the right half, where a tap moves one page
        // forward. With the control at x 0 and 480 wide, the tap lands at x 360.
        driver.tapAt({rect.origin.x + rect.size.width * 0.75, rect.midY()});
        settle();
    }

    void reply(const ReplyBytes& bytes)
    {
        ASSERT_TRUE(server.send(bytes.received()));
        settle(0.1);
        runUntilIdle();
    }

    // The commands the client sent since the last look, pictures asked for by the
    // rows left out.
    std::vector<int16_t> sentSinceLastLook()
    {
        std::vector<int16_t> commands;
        const auto sent = server.takeRequestsBeforeBarrier();
        EXPECT_TRUE(sent);
        // If the server gives no result, the check above records the failure and the loop runs
        // over an empty list instead of reading a missing value.
        for (const auto& request : sent.value_or(std::vector<transport::Message> {})) {
            if (request.commandId() != kPictureRequest)
                commands.push_back(request.commandId());
        }
        return commands;
    }

    // Gives -1 while the page has no screen or no table, which keeps "not there yet" apart from a
    // page of 0 rows and lets the call serve as a wait condition before the answer arrives.
    int rowsOfPage(int32_t page)
    {
        auto screen = shop->pageScreen(page);
        return screen && screen->tableView() ? screen->tableView()->numberOfRowsInSection(0) : -1;
    }

    std::shared_ptr<ShopView> entry;
    std::shared_ptr<AvatarShopView> shop;
};

TEST_F(ShopFlowTest, slowPagesAreFiledUnderTheirRequestAndShownOnlyWhereTheyWereAskedFor)
{
    openShop(0);
    expectPageRequest(0, 1);
    // The user moves to the second tab before the first one's page arrives.
    tapTab(1);
    expectPageRequest(0, 2);
    ASSERT_TRUE(server.send(avatarPage(2, 1, {{11, 300}, {12, 400}}).received()));
    // Waits on the store, under page 0 and type 1, because the screen is expected not to change.
    // Checking the screen without this wait would also pass if the reply had not been handled yet.
    ASSERT_TRUE(waitUntil([] { return Resources::getInstance().caches().avatarsShopTotalPages(0, 1).has_value(); }));
    settle();
    EXPECT_EQ(shop->kNumberOfPages(), 0) << "the first tab's page is kept, not shown on the second tab";
    ASSERT_TRUE(server.send(avatarPage(3, 2, {{21, 3000}}).received()));
    ASSERT_TRUE(waitUntil([&] { return shop->kNumberOfPages() == 3; }));
    EXPECT_EQ(rowsOfPage(0), 1);

    // Back on the first tab: shown from the store at once, without asking.
    tapTab(0);
    // Both numbers come from the first reply: a total of 2 pages, and 2 rows for ids 11 and 12.
    EXPECT_EQ(shop->kNumberOfPages(), 2);
    EXPECT_EQ(rowsOfPage(0), 2);
    EXPECT_EQ(sentSinceLastLook(), std::vector<int16_t> {});
    // Selecting the selected tab again changes nothing.
    tapTab(0);
    EXPECT_EQ(sentSinceLastLook(), std::vector<int16_t> {});

    // On the second tab the user pages on twice before the answers come.
    tapTab(1);
    EXPECT_EQ(shop->kNumberOfPages(), 3);
    tapNextPage();
    expectPageRequest(1, 2);
    tapNextPage();
    expectPageRequest(2, 2);
    EXPECT_EQ(shop->currentPage(), 2);
    // Answers the older request, page 1, while page 2 is on screen. Its 3 rows against the single
    // row of the next reply show which answer went where.
    ASSERT_TRUE(server.send(avatarPage(3, 2, {{31, 100}, {32, 100}, {33, 100}}).received()));
    ASSERT_TRUE(waitUntil([] { return Resources::getInstance().caches().avatarsShopTotalPages(1, 2).has_value(); }));
    settle();
    EXPECT_EQ(shop->pageScreen(1), nullptr) << "page 1 is kept for later, not placed as page 2";
    ASSERT_TRUE(server.send(avatarPage(3, 2, {{41, 100}}).received()));
    ASSERT_TRUE(waitUntil([&] { return shop->pageScreen(2) != nullptr; }));
    EXPECT_EQ(rowsOfPage(2), 1);
    // The page that was never placed must still be in the store under its own number, with all 3
    // rows.
    auto stored = Resources::getInstance().caches().getAvatarsShopList(1, 2);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 3u);
}

TEST_F(ShopFlowTest, anAvatarIsBoughtWhenAffordableAndTheMoneyFollowsTheAnswer)
{
    openShop(0);
    expectPageRequest(0, 1);
    // Prices on each side of the user's money and exactly on it: 300 is below 5000, 6000 is above
    // it, and the third equals it.
    ASSERT_TRUE(server.send(avatarPage(1, 1, {{11, 300}, {12, 6000}, {13, kMoney}}).received()));
    ASSERT_TRUE(waitUntil([&] { return rowsOfPage(0) == 3; }));
    settle();
    auto& table = *shop->pageScreen(0)->tableView();
    // A missing cell, picture or image gives an empty name, so the comparison fails with a
    // readable message instead of a null access.
    const auto marker = [&](int row) {
        auto cell = table.cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        auto picture = cell ? std::dynamic_pointer_cast<platform::ImageView>(cell->accessoryView()) : nullptr;
        return picture && picture->image() ? picture->image()->name() : std::string();
    };
    EXPECT_EQ(marker(0), "online.png");
    EXPECT_EQ(marker(1), "upline.png");
    EXPECT_EQ(marker(2), "online.png") << "money equal to the price is enough";

    // Too dear: refused here, nothing is sent.
    ASSERT_TRUE(driver.selectRow(table, IndexPath::forRow(1, 0)));
    ASSERT_NE(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.visibleAlert()->message(), Util::format(text("VURO_noEnoughBuyAvatar"), {5000LL}));
    // The refusal has to be closed before the next row is chosen, or the next check could find
    // this alert instead of the confirmation.
    driver.tapAlertButton(driver.alertButtonTitles().front());
    settle(0.5);
    EXPECT_EQ(sentSinceLastLook(), std::vector<int16_t> {});

    ASSERT_TRUE(driver.selectRow(table, IndexPath::forRow(0, 0)));
    ASSERT_NE(driver.visibleAlert(), nullptr);
    // The amount in the question is the money held, 5000, not the price of 300.
    EXPECT_EQ(driver.visibleAlert()->message(), Util::format(text("VURO_confirmBuyAvatar"), {5000LL}));
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    auto buy = server.expectRequest(LobbyCommand::CS_BUY_AVATAR);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->readInt(), 11);
    settle();
    // The answer names only the avatar, so the client has to work out the new balance from the
    // price it already knows: 5000 - 300 = 4700.
    ASSERT_TRUE(server.send(ReplyBytes(1202).int32(11).received()));
    ASSERT_TRUE(waitUntil([] { return UIController::myInfo()->money() == 4700; }));
    settle();
    ASSERT_NE(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_buyAvatarOK"));
    EXPECT_EQ(marker(1), "upline.png") << "rows already drawn keep their marker";
}

// The phone's avatar shop: the tab bar at (0, 300, 480, 20) and the page control
// at (0, 280, 480, 20); a row's marker is "online.png" or "upline.png", 20
// points, and the expiry line is grey.
TEST_F(ShopFlowTest, theTabBarPageControlMarkersAndExpiryStandAsBuilt)
{
    openShop(0);
    ASSERT_TRUE(shop->tabBar() && shop->pageControl());
    EXPECT_EQ(shop->tabBar()->frame(), (platform::Rect {0, 300, 480, 20}));
    EXPECT_EQ(shop->pageControl()->frame(), (platform::Rect {0, 280, 480, 20}));
    expectPageRequest(0, 1);
    ASSERT_TRUE(server.send(avatarPage(1, 1, {{11, 300}, {12, 6000}}).received()));
    ASSERT_TRUE(waitUntil([&] { return rowsOfPage(0) == 2; }));
    settle();
    auto& table = *shop->pageScreen(0)->tableView();
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        auto cell = table.cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        ASSERT_TRUE(cell);
        auto marker = std::dynamic_pointer_cast<platform::ImageView>(cell->accessoryView());
        ASSERT_TRUE(marker && marker->image());
        EXPECT_EQ(marker->frame().size, (platform::Size {ShopPageView::kPhoneMarkerSide, ShopPageView::kPhoneMarkerSide}));
        bool greyExpiry = false;
        // Built from the 30 days that avatarPage puts in every row. The label is found by this
        // text, so the flag stays false both when the line is missing and when its colour is
        // wrong.
        const std::string expiry = Util::format(text("VURO_ExpireDay"), {30});
        for (const auto& part : cell->contentView().subviews())
            if (auto* label = dynamic_cast<platform::Label*>(part.get()); label && label->text() == expiry)
                greyExpiry = label->textColor() == platform::Color::gray();
        EXPECT_TRUE(greyExpiry) << expiry;
    }
}

TEST_F(ShopFlowTest, anItemIsBoughtFromTheItemShop)
{
    openShop(1);
    EXPECT_EQ(shop->tabBar(), nullptr) << "the item shop has no tabs";
    // Listing and buying share this command, and the first byte tells them apart: 2 asks for a
    // list, 6 buys.
    auto ask = server.expectRequest(LobbyCommand::CS_SHOP);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->readByte(), 2);
    EXPECT_EQ(ask->readInt(), 2);
    EXPECT_EQ(ask->readByte(), 0);
    EXPECT_EQ(ask->readByte(), 0);
    // The answer opens with the 2, 2 and 0 of the request, then gives a total of 1 page and one
    // item with id 7 and price 200.
    ASSERT_TRUE(server.send(
        ReplyBytes(101).byte(2).int32(2).byte(0).int32(1).int32(7).utf("Mũ len").int32(200).utf("ấm").boolean(false).received()));
    ASSERT_TRUE(waitUntil([&] { return rowsOfPage(0) == 1; }));
    settle();
    EXPECT_EQ(shop->pageScreen(0)->type(), 0);
    ASSERT_TRUE(driver.selectRow(*shop->pageScreen(0)->tableView(), IndexPath::forRow(0, 0)));
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    auto buy = server.expectRequest(LobbyCommand::CS_SHOP);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->readByte(), 6);
    EXPECT_EQ(buy->readInt(), 1);
    // The id from the list reply, which shows that the chosen row was the one bought.
    EXPECT_EQ(buy->readInt(), 7);
    settle();
    ASSERT_TRUE(server.send(ReplyBytes(101).byte(6).byte(0).int32(200).received()));
    // The price of 200 comes off the 5000 the user signed in with, leaving 4800.
    ASSERT_TRUE(waitUntil([] { return UIController::myInfo()->money() == 4800; }));
    settle();
    ASSERT_NE(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_buyItemOK"));
}

// A row's price is yellow, and the rows' own markers are the only ones: the
// shop adds no key to them of its own, in either kind.
TEST_F(ShopFlowTest, pricesAreYellowAndTheMarkersAreOnlyTheRows)
{
    openShop(0);
    expectPageRequest(0, 1);
    ASSERT_TRUE(server.send(avatarPage(1, 1, {{11, 300}, {12, 6000}}).received()));
    ASSERT_TRUE(waitUntil([&] { return rowsOfPage(0) == 2; }));
    settle();
    auto& table = *shop->pageScreen(0)->tableView();
    for (int row : {0, 1}) {
        auto cell = table.cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        ASSERT_TRUE(cell);
        // Formatted as the row is expected to show it, number and currency word together, so a
        // label with just the number is not taken for the price.
        const std::string price = Util::format("%@ %@", {Util::formatNumber(row == 0 ? 300 : 6000), text("VURO_zel")});
        const platform::Label* shown = nullptr;
        for (const auto& part : cell->contentView().subviews()) {
            if (auto* label = dynamic_cast<const platform::Label*>(part.get()); label && label->text() == price)
                shown = label;
        }
        ASSERT_TRUE(shown) << price;
        EXPECT_EQ(shown->textColor(), platform::Color::yellow()) << price;
    }
    std::vector<std::string> markers;
    // A std::function rather than a plain lambda, because the walk calls itself by name for each
    // child view.
    const std::function<void(const platform::View&)> look = [&](const platform::View& view) {
        // The page lists, and with them the rows' own markers, are under the scroll view. Leaving
        // out that whole branch means that whatever is collected was added by the shop itself.
        if (&view == shop->scrollView().get())
            return;
        if (auto* picture = dynamic_cast<const platform::ImageView*>(&view); picture && picture->image()) {
            const std::string name = picture->image()->name();
            if (name == "online.png" || name == "upline.png")
                markers.push_back(name);
        }
        for (const auto& child : view.subviews())
            look(*child);
    };
    look(shop->view());
    EXPECT_EQ(markers, std::vector<std::string> {}) << "a marker outside the rows";
}

// Either kind of shop is titled "VURO_buyAvatar" in upper case, and its page
// lists stand on the shop itself, on no ground of their own, on each device.
TEST_F(ShopFlowTest, bothKindsAreTitledTheAvatarShopAndTheirPagesHaveNoGround)
{
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind == 0 ? "avatar shop" : "item shop");
        // Only the first round signs in; the second opens the item shop in the same session.
        openShop(kind, kind == 0);
        EXPECT_EQ(WindowTitle::text(), WindowTitle::uppercaseTextOfKey("VURO_buyAvatar"));
        application->navigation()->popToRootViewController(false);
        settle();
    }
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        // The device setting is shared by the whole process. It is set before the page is made, so
        // that the page is built for that device, and is put back to the phone at the end for the
        // tests that follow.
        platform::Device::setIdiom(idiom);
        for (const char* name : {"AvatarView", "ItemView"}) {
            SCOPED_TRACE(std::string(name) + (idiom == platform::Device::Idiom::Pad ? " on the tablet" : " on the phone"));
            auto page = ScreenRegistry::make<ShopPageView>(name);
            ASSERT_NE(page, nullptr);
            // Called for its effect alone: asking for the view gets it built, so the table can be
            // looked at next.
            page->view();
            ASSERT_TRUE(page->tableView());
            EXPECT_EQ(page->tableView()->backgroundColor(), platform::Color::clear());
        }
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// A page total no shop can have is dropped with one log line: the screen keeps
// what it showed, and the answer still counts as the one its request waited for.
TEST_F(ShopFlowTest, aPageTotalNoShopCanHaveIsDroppedAndTheNextPageStillFindsItsRequest)
{
    struct Case {
        const char* name;
        int kind;
        ReplyBytes bad;
    };
    // One total too large and one below zero, each with an otherwise ordinary row, so that the
    // total is the sole reason to drop the reply.
    const Case cases[] = {
        {"avatar page", 0, avatarPage(std::numeric_limits<int32_t>::max(), 1, {{11, 300}})},
        {"item page", 1,
            ReplyBytes(101).byte(2).int32(2).byte(0).int32(-1).int32(7).utf("Mũ len").int32(200).utf("ấm").boolean(false)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        openShop(test.kind, test.kind == 0);
        ASSERT_TRUE(server.expectRequest(test.kind == 0 ? LobbyCommand::CS_AVATAR_SHOP_PAGE : LobbyCommand::CS_SHOP, 10.0));
        // Without this, the line logged in the first round would satisfy the second round's wait
        // before its reply had been handled.
        log.clear();
        ASSERT_TRUE(server.send(test.bad.received()));
        ASSERT_TRUE(waitUntil([&] { return log.contains("reply dropped"); }, 10.0));
        settle();
        // The shop had shown nothing before the bad reply, so keeping what it showed means 0 pages
        // here.
        EXPECT_EQ(shop->kNumberOfPages(), 0);
        EXPECT_EQ(shop->pageControl()->numberOfPages(), 0);
        // Only the avatar shop has a second tab to ask from. Had the dropped reply left its
        // request waiting, the next answer would be matched to the first tab's request and the
        // total of 3 would not appear on this tab.
        if (test.kind == 0) {
            tapTab(1);
            expectPageRequest(0, 2);
            ASSERT_TRUE(server.send(avatarPage(3, 2, {{21, 3000}}).received()));
            ASSERT_TRUE(waitUntil([&] { return shop->kNumberOfPages() == 3; }, 10.0));
            EXPECT_EQ(rowsOfPage(0), 1);
        }
        // Back to the root, so the next round pushes its own entry screen and shop from the same
        // starting point.
        application->navigation()->popToRootViewController(false);
        settle();
    }
}

} // namespace
