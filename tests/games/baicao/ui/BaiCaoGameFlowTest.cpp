#include "BaiCaoTableTest.h"

#include "app/Util.h"
#include "games/baicao/network/BaiCaoMessageHandler.h"
#include "games/baicao/network/BaiCaoService.h"
#include "games/common/ui/BCCardView.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/CardView.h"
#include "games/common/popups/menuCuoc.h"
#include "lobby/LobbyCommand.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class BaiCaoGameFlowTest : public BaiCaoTableTest {
protected:
    std::string zel(int64_t amount) const { return Util::formatNumber(amount) + " " + text("VURO_zel"); }

    // A game dealt, ended, and the user's win shown in his bubble.
    void playAGameThatTheUserWins()
    {
        joinBaiCao();
        deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isStartGame(); });
        waitForDeal();
        deliver(stopReply({ { kMe, { 17, 4, 30 } }, { kAn, { 8, 9, 10 } }, { kCuong, { 0, 1, 2 } } }),
            [&] { return baiCao->isGameEnd(); });
        deliver(bonusReply(kMe, 5000, "Thắng"), [&] { return bubbleSays(0, "Thắng"); });
    }

    std::vector<platform::Point> centresAt(int32_t seat) const
    {
        std::vector<platform::Point> centres;
        for (const auto& card : baiCao->cardsAtSeat(seat))
            centres.push_back(card->center());
        return centres;
    }
    std::vector<bool> facesAt(int32_t seat) const
    {
        std::vector<bool> faces;
        for (const auto& card : baiCao->cardsAtSeat(seat))
            faces.push_back(card->showsFace());
        return faces;
    }
};

TEST_F(BaiCaoGameFlowTest, BetsDealsRevealsAndEndsAGameThenContinues)
{
    joinBaiCao();
    // The user at the bottom, Cuong on top, An (the owner) on the left, the
    // right chair empty. The stake is the user's bet until he bets.
    EXPECT_EQ(baiCao->lblName(0)->text(), "binh");
    EXPECT_EQ(baiCao->lblName(2)->text(), "cuong");
    EXPECT_EQ(baiCao->lblName(3)->text(), "an");
    EXPECT_EQ(baiCao->lblMoney(0)->text(), zel(5000));
    EXPECT_EQ(baiCao->lblCuoc(0)->text(), zel(kStake));
    EXPECT_TRUE(baiCao->lblCuoc(3)->isHidden());
    EXPECT_EQ(startTitle(), text("VURO_ready"));
    EXPECT_EQ(secondTitle(), text("VURO_dat_cuoc"));

    // The bet: the popup sends the amount; the report writes it under the seat.
    tapSecond();
    ASSERT_TRUE(std::dynamic_pointer_cast<menuCuoc>(baiCao->mnuCuoc()));
    driver.type("500");
    driver.pressReturn();
    driver.advance(0.5);
    EXPECT_EQ(requestPayload(LobbyCommand::CS_WANT_DRAW), (Bytes { 2, 5, 0, 0, 1, 244 }));
    deliver(betReply(kMe, 500), [&] { return baiCao->lblCuoc(0)->text() == zel(500); });
    deliver(betReply(kCuong, 1500000), [&] { return baiCao->lblCuoc(2)->text() == zel(1500000); });
    // Bets of the owner show nowhere; the same bet as command 24 reads its fields the other way round.
    deliver(ReplyBytes(BetTableTest::betReply(kAn, 700)), [] { return true; });
    ReplyBytes moneyFirst(24);
    moneyFirst.byte(kRoom).byte(kBoard).int32(300).int32(kCuong);
    deliver(moneyFirst, [&] { return baiCao->lblCuoc(2)->text() == zel(300); });
    EXPECT_EQ(baiCao->lblCuoc(3)->text(), "");

    tapStart();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Bytes { 2, 5, 1 }));
    deliver(readyReply(kMe, true), [&] { return startTitle() == text("VURO_noReady"); });

    // The start: three cards each, dealt third card first, the user's covered.
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isStartGame(); });
    waitForDeal();
    EXPECT_EQ(centresAt(0), (std::vector<platform::Point> { { 180, 248 }, { 240, 248 }, { 300, 248 } }));
    // The left hand lies top to bottom at the window's edge.
    EXPECT_EQ(centresAt(3), (std::vector<platform::Point> { { 30, 64 }, { 30, 144 }, { 30, 224 } }));
    EXPECT_TRUE(baiCao->cardsAtSeat(1).empty());
    EXPECT_EQ(baiCao->cardsOnTable().size(), 9u);
    for (const auto& card : baiCao->cardsAtSeat(0))
        EXPECT_TRUE(card->hasCover());
    EXPECT_EQ(startTitle(), text("VURO_showAllCards"));
    EXPECT_EQ(secondTitle(), text("VURO_showOnceCard"));
    EXPECT_FALSE(baiCao->progressTimer()->isHidden());

    // Reveal one by a tap, then the next by the button: only the report turns them.
    tapView(*baiCao->cardsAtSeat(0)[1]);
    EXPECT_EQ(requestPayload(BaiCaoService::CS_MOVE), (Bytes { 2, 5, 255, 4, 255 }));
    EXPECT_EQ(facesAt(0), (std::vector<bool> { false, false, false }));
    tapSecond();
    EXPECT_EQ(requestPayload(BaiCaoService::CS_MOVE), (Bytes { 2, 5, 17, 255, 255 }));
    deliver(revealReply(kMe, { 17, 4, 255 }), [&] { return facesAt(0) == std::vector<bool> { true, true, false }; });
    EXPECT_TRUE(startShown());

    // Show all sends the whole hand; once all three are up both buttons go.
    tapStart();
    EXPECT_EQ(requestPayload(BaiCaoService::CS_MOVE), (Bytes { 2, 5, 17, 4, 30 }));
    deliver(revealReply(kMe, { 17, 4, 30 }), [&] { return !startShown(); });
    EXPECT_FALSE(secondShown());
    deliver(revealReply(kAn, { 255, 9, 255 }), [&] { return facesAt(3) == std::vector<bool> { false, true, false }; });

    // Scores and money as chat bubbles; the money moves at once for the user.
    deliver(scoreReply(kAn, "9 nút"), [&] { return bubbleSays(3, "9 nút"); });
    deliver(bonusReply(kMe, 200, "Thắng"), [&] { return me->money() == 5200; });
    deliver(bonusReply(kAn, -200, "Thua"), [&] { return bubbleSays(3, "Thua"); });
    EXPECT_EQ(baiCao->lblMoney(0)->text(), zel(5200));
    EXPECT_EQ(baiCao->lblMoney(3)->text(), zel(8800));

    // The end shows every hand and offers continue.
    deliver(stopReply({ { kMe, { 17, 4, 30 } }, { kAn, { 8, 9, 10 } }, { kCuong, { 0, 1, 2 } } }),
        [&] { return baiCao->isGameEnd(); });
    EXPECT_EQ(facesAt(3), (std::vector<bool> { true, true, true }));
    EXPECT_EQ(facesAt(2), (std::vector<bool> { true, true, true }));
    EXPECT_TRUE(startShown());
    EXPECT_EQ(startTitle(), text("VURO_continuee"));
    EXPECT_FALSE(secondShown());
    EXPECT_TRUE(baiCao->progressTimer()->isHidden());

    tapStart();
    EXPECT_TRUE(baiCao->cardsOnTable().empty());
    EXPECT_TRUE(baiCao->cardsAtSeat(0).empty());
    EXPECT_EQ(startTitle(), text("VURO_ready"));
    EXPECT_EQ(secondTitle(), text("VURO_dat_cuoc"));
}

// Every hand lies where the deal puts it, on either size: the user's and the
// top seat's side by side a card apart, the user's on the foot of the table's
// height (the window less one strip), the top seat's on the line of a full
// card's centre; the side seats' hands top to bottom at the window's edges,
// centred on the table's height. No seat stands under a hand, and the game's
// end moves none of them.
struct DealPlaces {
    platform::Device::Idiom idiom;
    std::vector<platform::Point> places[4];
};

class BaiCaoDealPlacesTest : public BaiCaoGameFlowTest, public ::testing::WithParamInterface<DealPlaces> {
protected:
    ~BaiCaoDealPlacesTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

TEST_P(BaiCaoDealPlacesTest, EveryHandLiesWhereTheDealPutsItAndStaysThereAtTheEnd)
{
    constexpr int32_t kDung = 11;
    platform::Device::setIdiom(GetParam().idiom);
    auto seats = usualSeats();
    seats[2] = { kDung, "dung", true };
    joinBaiCao(kAn, seats);
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isStartGame(); });
    waitForDeal();
    for (int32_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(centresAt(seat), GetParam().places[seat]) << "seat " << seat;
    // The seats stand clear of every hand.
    EXPECT_EQ(seatsUnderCards(), std::vector<std::string> {});
    std::vector<std::vector<platform::Rect>> dealt;
    for (int32_t seat = 0; seat < 4; ++seat) {
        dealt.emplace_back();
        for (const auto& card : baiCao->cardsAtSeat(seat))
            dealt.back().push_back(card->frame());
    }
    deliver(stopReply({ { kMe, { 17, 4, 30 } }, { kAn, { 8, 9, 10 } }, { kCuong, { 12, 26, 51 } }, { kDung, { 0, 1, 2 } } }),
        [&] { return baiCao->isGameEnd(); });
    driver.advance(1.0);
    for (int32_t seat = 0; seat < 4; ++seat) {
        const auto hand = baiCao->cardsAtSeat(seat);
        ASSERT_EQ(hand.size(), dealt[static_cast<size_t>(seat)].size());
        for (size_t k = 0; k < hand.size(); ++k) {
            EXPECT_TRUE(hand[k]->showsFace()) << "seat " << seat;
            EXPECT_TRUE(hand[k]->frame() == dealt[static_cast<size_t>(seat)][k]) << "seat " << seat << ", card " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BaiCaoDealPlacesTest,
    ::testing::Values(DealPlaces { platform::Device::Idiom::Phone,
                          { { { 180, 248 }, { 240, 248 }, { 300, 248 } }, { { 450, 64 }, { 450, 144 }, { 450, 224 } },
                              { { 180, 40 }, { 240, 40 }, { 300, 40 } }, { { 30, 64 }, { 30, 144 }, { 30, 224 } } } },
        DealPlaces { platform::Device::Idiom::Pad,
            { { { 392, 648 }, { 512, 648 }, { 632, 648 } }, { { 964, 204 }, { 964, 364 }, { 964, 524 } },
                { { 392, 80 }, { 512, 80 }, { 632, 80 } }, { { 60, 204 }, { 60, 364 }, { 60, 524 } } } }),
    [](const ::testing::TestParamInfo<DealPlaces>& info) {
        return info.param.idiom == platform::Device::Idiom::Pad ? "tablet" : "phone";
    });

TEST_F(BaiCaoGameFlowTest, ABonusOfNoMoneyStillShowsItsText)
{
    // Unlike Tiến lên and Phỏm, the bet tables show a bonus of nothing, a draw.
    joinBaiCao();
    deliver(bonusReply(kAn, 0, "Hoà"), [&] { return bubbleSays(3, "Hoà"); });
    EXPECT_EQ(baiCao->lblMoney(3)->text(), zel(9000));
}

TEST_F(BaiCaoGameFlowTest, TheOwnerStartsOnlyWhenEveryOtherPlayerIsReadyAndHisMoneyCoversTheStake)
{
    // The user owns the table; An is not ready, Cuong is.
    joinBaiCao(kMe);
    EXPECT_EQ(startTitle(), text("VURO_start"));
    EXPECT_EQ(secondTitle(), text("VURO_option"));
    EXPECT_TRUE(baiCao->lblCuoc(0)->isHidden());
    tapStart();
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_START));

    deliver(readyReply(kAn, true), [&] { return baiCao->recordAtSeat(3)->isReady(); });
    me->setMoney(50);
    tapStart();
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_koDuTienCuoc"));
    driver.tapAlertButton(driver.alertButtonTitles().front());
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_START));

    me->setMoney(5000);
    tapStart();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_START), (Bytes { 2, 5 }));
}

TEST_F(BaiCaoGameFlowTest, ShowOneRevealsTheNextCardEachTimeAndNothingOnceAllAreAsked)
{
    joinBaiCao();
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isStartGame(); });
    waitForDeal();
    const Bytes expected[] = { { 2, 5, 17, 255, 255 }, { 2, 5, 17, 4, 255 }, { 2, 5, 17, 4, 30 } };
    for (const auto& bytes : expected) {
        tapSecond();
        EXPECT_EQ(requestPayload(BaiCaoService::CS_MOVE), bytes);
    }
    tapSecond();
    EXPECT_FALSE(server.sentBeforeBarrier(BaiCaoService::CS_MOVE));
    // A report of three hidden bytes turns nothing.
    deliver(revealReply(kMe, { 255, 255, 255 }), [] { return true; });
    EXPECT_EQ(facesAt(0), (std::vector<bool> { false, false, false }));
}

TEST_F(BaiCaoGameFlowTest, JoiningARunningGameOnlyWatchesUntilItsEnd)
{
    joinBaiCao();
    ReplyBytes playing(BaiCaoMessageHandler::SC_PLAYING);
    playing.byte(kRoom).byte(kBoard).byte(20).byte(1).int32(kAn).byte(1).byte(2).byte(3);
    deliver(playing, [&] { return !baiCao->isGameEnd(); });
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_playingBoard"));
    driver.tapAlertButton(driver.alertButtonTitles().front());
    EXPECT_FALSE(startShown());
    EXPECT_FALSE(secondShown());
    EXPECT_TRUE(baiCao->cardsOnTable().empty());
    // A stop naming another table still ends the game here; nobody had cards.
    ReplyBytes stop(BaiCaoMessageHandler::SC_STOP_GAME);
    stop.byte(9).byte(9).byte(static_cast<int8_t>(200));
    deliver(stop, [&] { return baiCao->isGameEnd(); });
    EXPECT_EQ(startTitle(), text("VURO_continuee"));
    EXPECT_TRUE(baiCao->cardsOnTable().empty());
}

} // namespace

// On the phone the user's result, drawn once the game is over where no clock
// bar runs, goes back beside the bar's place when the next game starts while
// it still shows.
TEST_F(BaiCaoGameFlowTest, TheUsersResultStillShownAtTheNextStartStandsOffTheClocksBar)
{
    playAGameThatTheUserWins();
    deliver(startReply({ 5, 6, 7 }), [&] { return !baiCao->isGameEnd(); });
    const auto bubble = baiCao->chatBubble(0);
    ASSERT_FALSE(bubble->isHidden());
    ASSERT_FALSE(baiCao->progressTimer()->isHidden());
    EXPECT_FALSE(bubble->frame().intersects(baiCao->progressTimer()->frame()))
        << "bubble at " << bubble->frame().minX() << "," << bubble->frame().minY();
}

// On the phone the user's result stands clear of the right hand while the
// finished game's hands are on the table; once the cards are gone, whether he
// continues, a player leaves or he joins the table again, a line still shown
// and a line drawn afterwards stand at the layout's place again.
TEST_F(BaiCaoGameFlowTest, TheUsersBubbleLeavesTheRightHandOnlyWhileTheFinishedHandsAreShown)
{
    enum class Clear { Continue, Leave, Join };
    for (const Clear clear : { Clear::Continue, Clear::Leave, Clear::Join }) {
        SCOPED_TRACE(clear == Clear::Continue ? "the user continues" : clear == Clear::Leave ? "a player leaves" : "a new join");
        playAGameThatTheUserWins();
        const auto bubble = baiCao->chatBubble(0);
        const double home = 281; // the layout's place, beside the clock's bar
        ASSERT_LT(bubble->frame().minX(), home) << "the results line stands left of the layout's place";

        if (clear == Clear::Leave)
            baiCao->playerLeaveWithId(kCuong);
        else if (clear == Clear::Join)
            joinBaiCao();
        else
            tapStart();
        ASSERT_TRUE(baiCao->cardsOnTable().empty());
        ASSERT_FALSE(bubble->isHidden());
        EXPECT_EQ(bubble->frame().minX(), home) << "the line still shown goes back";
        deliver(bonusReply(kMe, 0, "Hoà"), [&] { return bubbleSays(0, "Hoà"); });
        EXPECT_EQ(bubble->frame().minX(), home) << "a line drawn with no cards on the table";
    }
}

// After a leave between games every player is unready and, a tenth of a second
// later, the start button offers start to the owner and ready to a guest.
TEST_F(BaiCaoGameFlowTest, AResetBetweenGamesPausesATenthOfASecondThenOffersStartOrReady)
{
    for (const auto& [owner, key] : { std::pair { kMe, "VURO_start" }, std::pair { kAn, "VURO_ready" } }) {
        SCOPED_TRACE(key);
        joinBaiCao(owner);
        baiCao->btnStart()->setHidden(true);
        const double before = platform::RunLoop::main().clock().now();
        baiCao->resetReady();
        EXPECT_NEAR(platform::RunLoop::main().clock().now() - before, 0.1, 1e-9);
        for (const auto& record : baiCao->players()) {
            if (record) {
                EXPECT_FALSE(record->isReady()) << record->IDDB();
            }
        }
        EXPECT_EQ(startTitle(), text(key));
        EXPECT_TRUE(startShown());
    }
}

// A game's start draws the seated players again without clearing the seats:
// the empty chair keeps its invitation title through the game.
TEST_F(BaiCaoGameFlowTest, AStartLeavesTheEmptyChairsInvitationTitle)
{
    joinBaiCao();
    const auto chair = baiCao->btnSeat(1);
    ASSERT_TRUE(chair);
    ASSERT_EQ(baiCao->lblName(1)->text(), "");
    ASSERT_EQ(chair->titleForState(platform::ControlStates::Normal), text("VURO_invite"));
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isStartGame(); });
    EXPECT_EQ(chair->titleForState(platform::ControlStates::Normal), text("VURO_invite"));
}
