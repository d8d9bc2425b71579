#include "BaiCaoTableTest.h"

#include "app/Util.h"

#include "app/model/Player.h"
#include "games/baicao/ui/BaiCaoView.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/BetTableView.h"
#include "games/common/ui/GameController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class BaiCaoTableFlowTest : public BaiCaoTableTest {
};

using Idiom = platform::Device::Idiom;

// Each bet stands at its seat's frame, centred in bold, however large the amount.
const struct BetFrames {
    Idiom idiom;
    platform::Rect frames[4];
    double fontSize;
} kBetFrames[] = {
    { Idiom::Phone, { { 180, 190, 120, 20 }, { 290, 130, 120, 20 }, { 180, 75, 120, 20 }, { 70, 130, 120, 20 } }, 15 },
    { Idiom::Pad, { { 440, 510, 140, 24 }, { 770, 350, 140, 24 }, { 440, 165, 140, 24 }, { 110, 350, 140, 24 } }, 15 },
};

class BaiCaoBetFramesTest : public BaiCaoTableFlowTest, public ::testing::WithParamInterface<BetFrames> {
protected:
    ~BaiCaoBetFramesTest() override { platform::Device::setIdiom(Idiom::Phone); }
};

TEST_P(BaiCaoBetFramesTest, EachBetStandsAtItsSeatsFrameCentredInBoldHoweverLarge)
{
    platform::Device::setIdiom(GetParam().idiom);
    joinBaiCao();
    // Cuong has not bet: no amount.
    EXPECT_EQ(baiCao->lblCuoc(2)->text(), "");
    deliver(betReply(kMe, 500), [&] { return baiCao->lblCuoc(0)->text().starts_with(Util::formatNumber(500)); });
    deliver(betReply(kCuong, 1500000), [&] { return baiCao->lblCuoc(2)->text().starts_with(Util::formatNumber(1500000)); });
    for (int32_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        auto label = baiCao->lblCuoc(seat);
        ASSERT_TRUE(label);
        const platform::Rect frame = label->frame();
        EXPECT_TRUE(frame == GetParam().frames[seat]) << frame.minX() << "," << frame.minY() << " " << frame.width() << "x"
                                                      << frame.height();
        EXPECT_TRUE(label->font() == platform::Font::boldSystemFont(GetParam().fontSize)) << label->font().pointSize();
        EXPECT_EQ(label->textAlignment(), platform::TextAlignment::Center);
    }
    EXPECT_FALSE(baiCao->lblCuoc(2)->isHidden());
}

// At both bet tables the join itself stores the players and titles the empty
// chairs; the join event that follows reports the stake as the user's bet and
// then lays the seats out, once. The stake lands under the user's own seat of
// the new table.
TEST_F(BaiCaoTableFlowTest, TheJoinEventLaysTheSeatsOutOnceAfterPuttingTheStakeUnderTheUser)
{
    constexpr int8_t kXiZach = 2;
    const std::string stake = Util::formatNumber(kStake) + " " + text("VURO_zel");
    for (const int8_t game : { kBaiCao, kXiZach }) {
        SCOPED_TRACE(testing::Message() << "game " << int(game));
        selectGame(game);
        // The user right of An (the owner), an empty chair right of him, Cuong.
        std::vector<std::shared_ptr<Player>> players;
        for (const int32_t id : { kAn, kMe, -1, kCuong }) {
            auto player = std::make_shared<BaiCaoPlayer>();
            player->setIDDB(id);
            player->setName(id == -1 ? "" : "p" + std::to_string(id));
            players.push_back(std::move(player));
        }
        GameController::showScreen(game, kRoom, kBoard, kAn, kStake, players);
        auto bets = std::dynamic_pointer_cast<BetTableView>(GameController::screenOfGameId(game));
        ASSERT_TRUE(bets);
        for (int32_t seat = 0; seat < 4; ++seat) {
            EXPECT_TRUE(bets->lblName(seat)->isHidden()) << "seat " << seat << " drawn before the join event";
            EXPECT_EQ(bets->btnSeat(seat)->titleForState(platform::ControlStates::Normal),
                seat == 1 ? text("VURO_invite") : "")
                << "seat " << seat;
        }

        bets->setMoneyOnBoard(kStake, kMe);
        for (int32_t seat = 0; seat < 4; ++seat)
            EXPECT_EQ(bets->lblCuoc(seat)->text(), seat == 0 ? stake : "") << "seat " << seat;
        bets->resetSeat();
        const std::string names[] = { "p42", "", "p9", "p7" };
        for (int32_t seat = 0; seat < 4; ++seat)
            EXPECT_EQ(bets->lblName(seat)->text(), names[seat]) << "seat " << seat;
        EXPECT_FALSE(bets->lblCuoc(0)->isHidden());
    }
}

// Between games the phone's table picture stands at (66, 65, 350, 170) and its
// rail runs along the top at y 65: the top seats' avatars, marks, names and
// money stand above it, where the rail crosses none of them.
TEST_F(BaiCaoTableFlowTest, BetweenGamesTheTopSeatsStandAboveTheTablesRailOnThePhone)
{
    joinBaiCao();
    ASSERT_TRUE(baiCao->imgBoard());
    ASSERT_EQ(baiCao->imgBoard()->frame(), (platform::Rect { 66, 65, 350, 170 }));
    for (int32_t seat : { 1, 2 }) {
        SCOPED_TRACE(seat);
        const platform::Rect frames[] = { baiCao->ava(seat)->frame(), baiCao->okMark(seat)->frame(),
            baiCao->lblName(seat)->frame(), baiCao->lblMoney(seat)->frame() };
        for (const auto& frame : frames)
            EXPECT_LE(frame.maxY(), 65) << frame.minX() << "," << frame.minY() << " " << frame.width() << "x" << frame.height();
    }
}

// On the phone the leave button stands in the top strip between the left hand
// (x 0 to 60, its top card from y 24) and the top hand (x 155 and on, kept 6
// clear); top up and lottery stand at the foot, right of the start button,
// under every hand; the toolbar icons are 28 points square beside the user's
// seat.
TEST_F(BaiCaoTableFlowTest, ThePhonesWideButtonsStandOffTheHandsAndTheIconsAre28PointsSquare)
{
    joinBaiCao();
    const platform::Rect exit = baiCao->outletNamed("btnExit")->frame();
    EXPECT_EQ(exit.minY(), 0);
    EXPECT_EQ(exit.height(), 24);
    EXPECT_GE(exit.minX(), 66);
    EXPECT_LE(exit.maxX(), 149);
    for (const char* name : { "btnNapZel", "btnLotto" }) {
        SCOPED_TRACE(name);
        const platform::Rect frame = baiCao->outletNamed(name)->frame();
        EXPECT_EQ(frame.height(), 24);
        EXPECT_GE(frame.minY(), 288);
        EXPECT_GE(frame.minX(), baiCao->btnStart()->frame().maxX());
        EXPECT_LE(frame.maxX(), 480);
    }
    for (const char* name : { "btnInvite", "btnChat", "btnMail", "btnConfig" }) {
        SCOPED_TRACE(name);
        const platform::Rect frame = baiCao->outletNamed(name)->frame();
        EXPECT_EQ(frame.size, (platform::Size { 28, 28 }));
        EXPECT_GE(frame.minY(), 288);
        EXPECT_LE(frame.maxX(), baiCao->btnStart()->frame().minX());
    }
}

// Each time the table comes into view its bet labels are made anew, empty: a
// table left and joined again shows no bet of the table before.
TEST_P(BaiCaoBetFramesTest, TheBetsAreMadeAnewEachTimeTheTableComesIntoView)
{
    platform::Device::setIdiom(GetParam().idiom);
    joinBaiCao();
    deliver(betReply(kCuong, 1500000), [&] { return baiCao->lblCuoc(2)->text().starts_with(Util::formatNumber(1500000)); });
    auto before = baiCao->lblCuoc(2);
    baiCao->viewWillDisappear(false);
    baiCao->viewDidDisappear(false);
    EXPECT_FALSE(before->superview());
    baiCao->viewWillAppear(false);
    for (int32_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        auto label = baiCao->lblCuoc(seat);
        ASSERT_TRUE(label);
        EXPECT_NE(label, before);
        EXPECT_EQ(label->text(), "");
        EXPECT_TRUE(label->frame() == GetParam().frames[seat]);
        EXPECT_EQ(label->superview(), &baiCao->view());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BaiCaoBetFramesTest, ::testing::ValuesIn(kBetFrames),
    [](const ::testing::TestParamInfo<BetFrames>& info) { return info.param.idiom == Idiom::Pad ? "tablet" : "phone"; });

TEST_F(BaiCaoTableFlowTest, ThePlayerLeavesBeforeDuringAndAfterAGameOwnerOrNot)
{
    enum class Phase { Before, During, After };
    struct Case {
        const char* name;
        int32_t owner;
        Phase phase;
        bool asked;
    };
    const Case cases[] = {
        { "guest before a game", kAn, Phase::Before, false },
        { "owner before a game", kMe, Phase::Before, false },
        { "guest during a game", kAn, Phase::During, true },
        { "owner during a game", kMe, Phase::During, true },
        { "guest after a game", kAn, Phase::After, false },
        // The owner counts as ready after a game and is asked first.
        { "owner after a game", kMe, Phase::After, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joinBaiCao(c.owner);
        if (c.phase != Phase::Before)
            deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isStartGame(); });
        if (c.phase == Phase::After)
            deliver(stopReply({ { kMe, { 17, 4, 30 } } }), [&] { return baiCao->isGameEnd(); });

        ASSERT_NO_FATAL_FAILURE(leaveByTheExitButton(*baiCao, c.asked));
    }
}

// The deal goes round the table three times from the user, the third card of each
// hand first, a card every 0.15 s; the empty chair on the right costs no time.
TEST_F(BaiCaoTableFlowTest, TheDealGivesACardEveryFifteenHundredthsOfASecond)
{
    joinBaiCao();
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isDealing(); });
    expectDeal({ { 0, 2 }, { 2, 2 }, { 3, 2 }, { 0, 1 }, { 2, 1 }, { 3, 1 }, { 0, 0 }, { 2, 0 }, { 3, 0 } }, 0.15);
}

// The game time is a signed byte: 200 reads as -56, a time already over, so
// the clock times nothing.
TEST_F(BaiCaoTableFlowTest, TheGameTimeIsASignedByte)
{
    joinBaiCao();
    deliver(startReply({ 17, 4, 30 }, static_cast<int8_t>(200)), [&] { return baiCao->isStartGame(); });
    EXPECT_EQ(baiCao->interval(), -56);
    EXPECT_EQ(baiCao->dieTime(), 0);
    deliver(startReply({ 17, 4, 30 }, 20), [&] { return baiCao->interval() == 20; });
    EXPECT_GT(baiCao->dieTime(), 0);
}

// On the phone the table picture grows to (30,20,420,240) over a second when
// a game starts and goes back to (66,65,350,170), where the table lays it,
// when the game ends.
TEST_F(BaiCaoTableFlowTest, TheTablePictureGrowsForTheGameAndShrinksAtItsEnd)
{
    const platform::Rect idle { 66, 65, 350, 170 };
    const platform::Rect playing { 30, 20, 420, 240 };
    joinBaiCao();
    auto board = baiCao->imgBoard();
    EXPECT_TRUE(board->frame() == idle);
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isStartGame(); });
    EXPECT_TRUE(board->frame() == playing);
    driver.advance(0.5);
    EXPECT_FALSE(board->presentation().frame() == playing);
    driver.advance(0.5);
    EXPECT_TRUE(board->presentation().frame() == playing);
    deliver(stopReply({ { kMe, { 17, 4, 30 } } }), [&] { return baiCao->isGameEnd(); });
    EXPECT_TRUE(board->frame() == idle);
    driver.advance(1.0);
    EXPECT_TRUE(board->presentation().frame() == idle);
}

} // namespace
