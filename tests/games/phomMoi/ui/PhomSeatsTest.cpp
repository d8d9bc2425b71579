#include "PhomTableTest.h"

#include "games/common/ui/GameController.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PhomSeatsTest : public PhomTableTest {
protected:
    // The newest subview of the table of type T that `match` accepts.
    template <typename T>
    std::shared_ptr<T> newestSubview(const std::function<bool(const T&)>& match) const
    {
        const auto& views = table->view().subviews();
        for (auto it = views.rbegin(); it != views.rend(); ++it) {
            if (auto typed = std::dynamic_pointer_cast<T>(*it); typed && match(*typed))
                return typed;
        }
        return nullptr;
    }

    std::shared_ptr<platform::Label> flyingText(const std::string& line) const
    {
        return newestSubview<platform::Label>([&](const platform::Label& label) { return label.text() == line; });
    }

    std::shared_ptr<platform::ImageView> coin() const
    {
        return newestSubview<platform::ImageView>([](const platform::ImageView& view) {
            return view.image() && view.image()->name().rfind("moneyicon", 0) == 0;
        });
    }

    void bonus(int32_t userId, int32_t amount)
    {
        deliver(tableReply(LobbyCommand::SC_BONUS_MONEY).int32(userId).int32(amount).utf("thưởng"),
            [&] { return flyingText(amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount)) != nullptr; });
    }
};

TEST_F(PhomSeatsTest, TheNameOnTurnBlinksAndTheUsersOwnTimeOutForgetsTheMover)
{
    struct Case {
        const char* name;
        int32_t mover;
        int32_t moverSeat;
        int32_t moverAfterTimeOut;
        int8_t interval;
    };
    const Case cases[] = {
        { "the user's own turn runs out", kMe, 0, -1, 20 },
        { "another player's turn runs out", kCuong, 2, kCuong, 20 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        joinTable();
        startGame(kLooseHand, c.mover, c.interval);
        ASSERT_EQ(table->movingPlayer(), c.mover);
        // Each tick turns the mover's name on or off, in green; the others stay white and shown.
        bool hidden = table->lblName(c.moverSeat)->isHidden();
        for (int tick = 0; tick < 4; ++tick) {
            driver.advance(1.0);
            EXPECT_NE(table->lblName(c.moverSeat)->isHidden(), hidden) << "tick " << tick;
            hidden = table->lblName(c.moverSeat)->isHidden();
            EXPECT_EQ(table->lblName(c.moverSeat)->textColor(), platform::Color::green());
            for (int32_t seat : { 0, 2, 3 }) {
                if (seat == c.moverSeat)
                    continue;
                EXPECT_FALSE(table->lblName(seat)->isHidden()) << "seat " << seat;
                EXPECT_EQ(table->lblName(seat)->textColor(), platform::Color::white()) << "seat " << seat;
            }
        }
        // A 20-second turn runs out; nothing is sent, the server plays on.
        driver.advance(17.0);
        EXPECT_EQ(table->dieTime(), 0);
        EXPECT_EQ(table->movingPlayer(), c.moverAfterTimeOut);
        EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD));

        // The game ends: every seated name shows in white and the blinking stops.
        deliver(tableReply(PhomNewMessageHandler::SC_DEN_BAI).int32(kCuong).int32(500), [&] { return table->isGameEnd(); });
        for (int tick = 0; tick < 3; ++tick) {
            for (int32_t seat : { 0, 2, 3 }) {
                EXPECT_FALSE(table->lblName(seat)->isHidden()) << "seat " << seat << " tick " << tick;
                EXPECT_EQ(table->lblName(seat)->textColor(), platform::Color::white());
            }
            driver.advance(1.0);
        }
        driver.navigation()->popToRootViewController(false);
        driver.runUntilIdle();
    }
}

// A turn of no seconds gives no countdown: the user's own turn is over at the
// clock's first tick, and nothing is sent.
TEST_F(PhomSeatsTest, TheUsersTurnOfNoSecondsIsOverAtTheFirstTick)
{
    joinTable();
    startGame(kLooseHand, kMe, 0);
    driver.advance(1.0);
    EXPECT_EQ(table->dieTime(), 0);
    EXPECT_EQ(table->movingPlayer(), -1);
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD));
}

TEST_F(PhomSeatsTest, ALeavingPlayersRemainingCardsAreClearedByHisBoardSeat)
{
    joinTable();
    startGame(kLooseHand);
    deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kAn).int32(12).int32(0).byte(2).byte(47).byte(51),
        [&] { return table->cardRac(0)[0] == 47; });
    deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kCuong).int32(5).int32(0).byte(1).byte(44),
        [&] { return table->cardRac(3)[0] == 44; });

    // Board seats: An 0, the user 1, nobody 2, Cuong 3; the display seats differ.
    const auto isCleared = [](const std::array<int8_t, 11>& row) {
        return std::all_of(row.begin(), row.end(), [](int8_t id) { return id == -1; });
    };
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kCuong).int32(kAn),
        [&] { return isCleared(table->cardRac(3)); });
    EXPECT_EQ(table->cardRac(0)[0], 47);
    EXPECT_EQ(table->cardRac(0)[1], 51);
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kAn).int32(kMe),
        [&] { return isCleared(table->cardRac(0)); });
}

TEST_F(PhomSeatsTest, LeavingAfterAGameAsksTheServerAndPutsTheTableBackInTheWaitingLayout)
{
    joinTable();
    std::array<platform::Point, 4> waiting {};
    for (int32_t seat = 0; seat < 4; ++seat)
        waiting[static_cast<size_t>(seat)] = table->lblName(seat)->center();
    // The draw pile shows once a second, empty 0.6 s animation has ended.
    auto pile = table->outletNamed("imgBaiTi");
    table->zoomIn();
    EXPECT_TRUE(pile->isHidden());
    driver.advance(0.55);
    EXPECT_TRUE(pile->isHidden());
    driver.advance(0.1);
    EXPECT_FALSE(pile->isHidden());
    table->zoomOut();
    driver.advance(0.65);
    EXPECT_TRUE(pile->isHidden());

    startGame(kLooseHand);
    EXPECT_FALSE(pile->isHidden());
    deliver(tableReply(PhomNewMessageHandler::SC_DEN_BAI).int32(kCuong).int32(500), [&] { return table->isGameEnd(); });
    ASSERT_TRUE(table->isZoom());

    ASSERT_NO_FATAL_FAILURE(tapExit(*table));
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Ids { 2, 5 }));
    EXPECT_FALSE(table->isZoom());
    for (int32_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(table->lblName(seat)->center(), waiting[static_cast<size_t>(seat)]) << "seat " << seat;
    EXPECT_NE(dynamic_cast<PhomNewView*>(driver.topScreen()), table);
}

// The table is made from its interface file "PhomView", with the tablet's variant on a tablet.
TEST_F(PhomSeatsTest, TheTableIsMadeFromThePhomViewFile)
{
    const std::pair<platform::Device::Idiom, const char*> cases[] = {
        { platform::Device::Idiom::Phone, "PhomView" },
        { platform::Device::Idiom::Pad, "PhomView-iPad" },
    };
    for (const auto& [idiom, file] : cases) {
        platform::Device::setIdiom(idiom);
        EXPECT_EQ(PhomNewView().interfaceName(), file);
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// A money change paints the player's seat again; the clock picture is put back
// on the draw pile at every painting of a seat.
TEST_F(PhomSeatsTest, AMoneyChangePaintsTheSeatAgain)
{
    joinTable();
    auto clock = table->outletNamed("imgTimer");
    ASSERT_TRUE(clock);
    clock->setCenter({ 0, 0 });
    const int32_t seat = table->getSeatFromID(kCuong);
    const auto& cuong = table->players()[3];
    ASSERT_EQ(cuong->IDDB(), kCuong);
    cuong->setName("cuong moi");
    bonus(kCuong, 500);
    EXPECT_EQ(table->lblName(seat)->text(), "cuong moi");
    EXPECT_EQ(cuong->money(), 7500);
    EXPECT_EQ(clock->center(), table->outletNamed("imgBaiTi")->center());
}

// Entering a running game hides the start area.
TEST_F(PhomSeatsTest, EnteringARunningGameHidesTheStartArea)
{
    joinTable();
    auto start = table->outletNamed("viewStart");
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->isHidden());
    deliver(tableReply(PhomNewMessageHandler::SC_PLAYING).byte(20).int32(kAn).int32(kCuong), [&] { return table->isZoom(); });
    EXPECT_TRUE(start->isHidden());
}

TEST_F(PhomSeatsTest, MoneyFliesWithACoinBetweenTheSeatAndTheTable)
{
    joinTable();
    struct Case {
        const char* name;
        int32_t userId;
        int32_t amount;
        const char* line;
        platform::Point labelTo;
        platform::Point coinTo;
    };
    // The stake is 100: the smallest coin.
    const Case cases[] = {
        { "a loss flies from the top seat to the table", kCuong, -500, "-500", { 240, 155 }, { 240, 135 } },
        { "a win flies from the table to the left seat", kAn, 300, "+300", { 40, 145 }, { 40, 125 } },
        { "the user's win flies to the bottom seat", kMe, 1, "+1", { 270, 260 }, { 270, 240 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bonus(c.userId, c.amount);
        auto label = flyingText(c.line);
        auto icon = coin();
        ASSERT_TRUE(label && icon);
        EXPECT_EQ(label->center(), c.labelTo);
        EXPECT_EQ(icon->center(), c.coinTo);
        EXPECT_EQ(icon->image()->name(), "moneyicon3.png");
        EXPECT_EQ(icon->frame().size.width, 16);
        // Both sit above everything shown while they fly.
        std::vector<std::shared_ptr<platform::View>> shown;
        for (const auto& view : table->view().subviews()) {
            if (!view->isHidden())
                shown.push_back(view);
        }
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[shown.size() - 2], label);
        EXPECT_EQ(shown.back(), icon);
        driver.advance(1.1);
        EXPECT_EQ(label->superview(), nullptr);
        EXPECT_EQ(icon->superview(), nullptr);
    }
}

TEST_F(PhomSeatsTest, TheCoinGrowsWithTheStake)
{
    joinTable();
    struct Case {
        int32_t stake;
        const char* picture;
        double side;
    };
    const Case cases[] = {
        { 49999, "moneyicon3.png", 16 },
        { 50000, "moneyicon4.png", 20 },
        { 999999, "moneyicon4.png", 20 },
        { 1000000, "moneyicon1.png", 24 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stake);
        deliver(tableReply(LobbyCommand::SC_SET_MONEY).int32(c.stake), [&] { return table->money() == c.stake; });
        bonus(kCuong, 700);
        auto icon = coin();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->image()->name(), c.picture);
        EXPECT_EQ(icon->frame().size.width, c.side);
        EXPECT_EQ(icon->frame().size.height, c.side);
        driver.advance(1.1);
    }
}

TEST_F(PhomSeatsTest, OnTheTabletGiftsAndMoneyUseTheTablesOwnPlaces)
{
    struct PhoneAgain {
        ~PhoneAgain() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
    } phoneAgain;
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    joinTable();
    ASSERT_TRUE(table->metrics().pad);

    // Gifts to the user (bottom) and to An (left), the n-th one at its slot.
    for (int n = 1; n <= 2; ++n) {
        table->onShowGift(100 + n, kCuong, kMe);
        table->onShowGift(200 + n, kCuong, kAn);
    }
    driver.runUntilIdle();
    const auto mine = table->giftButtonsOf(kMe);
    const auto ans = table->giftButtonsOf(kAn);
    ASSERT_EQ(mine.size(), 2u);
    ASSERT_EQ(ans.size(), 2u);
    EXPECT_EQ(mine[0]->center(), (platform::Point { 440, 540 }));
    EXPECT_EQ(mine[1]->center(), (platform::Point { 470, 540 }));
    EXPECT_EQ(ans[0]->center(), (platform::Point { 200, 315 }));
    EXPECT_EQ(ans[1]->center(), (platform::Point { 200, 345 }));

    bonus(kAn, 300);
    auto label = flyingText("+300");
    auto icon = coin();
    ASSERT_TRUE(label && icon);
    EXPECT_EQ(label->center(), (platform::Point { 30, 420 }));
    EXPECT_EQ(icon->center(), (platform::Point { 30, 390 }));
}

} // namespace
