#include "TienLenTableTest.h"

#include "app/Resources.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/ui/CardView.h"
#include "lobby/LobbyCommand.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"
#include "support/SoundBackendInUse.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ids = std::vector<uint8_t>;

// Single cards from the 3 to the 2 with a pair of 9s and no king: no instant win.
const Ids kNoWinHand { 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 };

class TienLenTableStateTest : public TienLenTableTest { };

// Cuong leaves while An is on turn: An, the only other player, moves from the
// left seat to the top, and the running turn bar goes with him.
TEST_F(TienLenTableStateTest, TheTurnBarFollowsThePlayerOnTurnToHisNewSeat)
{
    joinTable(kSouthern);
    deliver(startReply(kNoWinHand, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    const platform::Point left = table->progressTimer()->center();
    deliver(moveReply(kAn, { 2 }, kCuong), [&] { return table->currentPlayer() == kCuong; });
    const platform::Point top = table->progressTimer()->center();
    deliver(skipReply(kCuong, kAn, false), [&] { return table->currentPlayer() == kAn; });
    ASSERT_EQ(table->progressTimer()->center(), left);
    ASSERT_NE(left, top);

    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kCuong).int32(kAn),
        [&] { return table->lblName(2)->text() == "an"; });
    EXPECT_FALSE(table->progressTimer()->isHidden());
    EXPECT_EQ(table->progressTimer()->center(), top);
}

// The bar starts green and turns the platform's orange once no more than 0.6
// of the turn is left, then red at 0.3.
TEST_F(TienLenTableStateTest, TheTurnBarTurnsOrangeAtSixTenthsLeftAndRedAtThreeTenths)
{
    joinTable(kSouthern);
    deliver(startReply(kNoWinHand, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    const auto bar = table->progressTimer();
    ASSERT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->progressTintColor(), platform::Color::rgb(27, 175, 57));
    const auto runDownTo = [&](double left) {
        for (int tick = 0; tick < 2000 && bar->progress() > left; ++tick)
            driver.advance(0.1);
    };
    runDownTo(0.59);
    EXPECT_EQ(bar->progressTintColor(), platform::Color::orange());
    EXPECT_EQ(bar->progressTintColor(), (platform::Color { 1, 0.5, 0, 1 }));
    runDownTo(0.29);
    EXPECT_EQ(bar->progressTintColor(), (platform::Color { 1, 0, 0, 1 }));
}

// A skip hands the turn on with its clock's first tick at once, on both
// tables: a turn of no seconds is over, its bar hidden, before the skip's step
// returns.
TEST_F(TienLenTableStateTest, ASkipsTurnTicksAtOnce)
{
    for (const int8_t game : { kSouthern, kNorthern }) {
        SCOPED_TRACE(static_cast<int>(game));
        joinTable(game);
        deliver(startReply(kNoWinHand, kAn, 0), [&] { return table->isStartGame(); });
        waitForDeal();
        table->skipWithWho(kAn, kCuong, false);
        EXPECT_EQ(table->dieTime(), 0);
        EXPECT_TRUE(table->progressTimer()->isHidden());
        table->stopGame();
        driver.runUntilIdle();
    }
}

// The bar runs at its seat's spot: the left seat's, the top seat's, the
// user's, clear of his raised cards.
struct BarSpots {
    platform::Device::Idiom idiom;
    platform::Point left;
    platform::Point top;
    platform::Point mine;
};

class TienLenTurnBarSpotsTest : public TienLenTableStateTest, public ::testing::WithParamInterface<BarSpots> {
protected:
    ~TienLenTurnBarSpotsTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

TEST_P(TienLenTurnBarSpotsTest, TheBarRunsAtTheSpotOfTheSeatOnTurn)
{
    platform::Device::setIdiom(GetParam().idiom);
    joinTable(kSouthern);
    deliver(startReply(kNoWinHand, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    EXPECT_EQ(table->progressTimer()->center(), GetParam().left);
    deliver(moveReply(kAn, { 2 }, kCuong), [&] { return table->currentPlayer() == kCuong; });
    EXPECT_EQ(table->progressTimer()->center(), GetParam().top);
    deliver(moveReply(kCuong, { 3 }, kMe), [&] { return table->currentPlayer() == kMe; });
    const platform::Rect bar = table->progressTimer()->frame();
    EXPECT_EQ(bar.center(), GetParam().mine);
    for (const auto& card : table->myHand())
        EXPECT_LT(bar.maxY(), card->frame().minY() - CardView::kRaise);
    const platform::Size part = GetParam().idiom == platform::Device::Idiom::Pad ? platform::Size { 100, 12 } : platform::Size { 80, 6 };
    EXPECT_EQ(bar.size.width, part.width);
    EXPECT_EQ(bar.size.height, part.height);
}

// The top seat stands in the middle of the top, as the phone's does, and
// its bar's line runs clear of its avatar, name and money.
TEST_P(TienLenTurnBarSpotsTest, TheTopSeatStandsInTheMiddleClearOfItsBar)
{
    const bool pad = GetParam().idiom == platform::Device::Idiom::Pad;
    platform::Device::setIdiom(GetParam().idiom);
    joinTable(kSouthern);
    const double middle = pad ? 512 : 240;
    EXPECT_NEAR(table->ava(2)->frame().midX(), middle, 1);
    EXPECT_NEAR(table->btnSeat(2)->frame().midX(), middle, 1);
    const platform::Size size = pad ? platform::Size { 100, 12 } : platform::Size { 80, 6 };
    const platform::Rect bar { GetParam().top.x - size.width / 2, GetParam().top.y - size.height / 2, size.width, size.height };
    const std::shared_ptr<platform::View> seat[] = { table->ava(2), table->lblName(2), table->lblMoney(2) };
    for (const auto& part : seat)
        EXPECT_FALSE(bar.intersects(part->frame()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TienLenTurnBarSpotsTest,
    ::testing::Values(BarSpots { platform::Device::Idiom::Phone, { 46, 100 }, { 240, 84 }, platform::Point { 240, 182 } },
        BarSpots { platform::Device::Idiom::Pad, { 50, 320 }, { 510, 110 }, { 510, 510 } }),
    [](const ::testing::TestParamInfo<BarSpots>& info) {
        return info.param.idiom == platform::Device::Idiom::Pad ? "tablet" : "phone";
    });

// Joining a table within 1.5 s of a money change must not leave the money sound
// off for the rest of the run.
TEST_F(TienLenTableStateTest, AJoinSoonAfterAMoneyChangeKeepsTheMoneySound)
{
    auto sound = std::make_shared<platform::RecordingSoundBackend>();
    const testing_support::SoundBackendInUse soundInUse(sound);
    Resources::resetForTesting();
    const uint32_t money = Resources::getInstance().com_trung_tien;
    ASSERT_NE(money, 0u);
    const auto timesPlayed = [&] {
        const auto events = sound->events();
        sound->clear();
        return std::count(events.begin(), events.end(), "play " + std::to_string(money));
    };

    joinTable(kSouthern);
    deliver(bonusReply(kAn, 500, "thưởng"), [&] { return table->players()[0]->money() == 9500; });
    EXPECT_EQ(timesPlayed(), 1);
    // The same table again at once: the screen is reset for the join.
    table = showTable<TienLenView>(cardTableJoin(kAn));
    timesPlayed();
    driver.advance(5);
    deliver(bonusReply(kAn, 500, "thưởng"), [&] { return table->players()[0]->money() == 9500; });
    EXPECT_EQ(timesPlayed(), 1);
}

// Both Tiến lên tables pass a player's six values to their small player card
// as they come.
TEST_F(TienLenTableStateTest, TheSmallPlayerCardShowsTheValuesTheTableIsGiven)
{
    for (const int8_t game : { kSouthern, kNorthern }) {
        SCOPED_TRACE(int(game));
        auto& screen = joinTable(game);
        auto card = std::make_shared<PlayerInfo>();
        card->view();
        screen.setPlayerInfoDialog(card);
        screen.showPlayerInfoWithName("cuong", 5000000000, 4, 21, 8, 2);
        const std::pair<const char*, std::string> rows[] = { { "lblName", text("VURO_nick") + ": cuong" },
            { "lblMoney", text("VURO_money") + ": 5000000000" }, { "lblLevel", text("VURO_level") + ": 4" },
            { "lblWin", text("VURO_vuro") + ": 21" }, { "lblLose", text("VURO_lose") + ": 8" },
            { "lblGiveup", text("VURO_giveup") + ": 2" } };
        for (const auto& [outlet, expected] : rows) {
            auto label = driver.outlet<platform::Label>(*card, outlet);
            ASSERT_TRUE(label) << outlet;
            EXPECT_EQ(label->text(), expected) << outlet;
        }
    }
}

} // namespace
