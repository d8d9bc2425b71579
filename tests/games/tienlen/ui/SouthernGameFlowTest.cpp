#include "TienLenTableTest.h"

#include "app/UIController.h"
#include "games/common/ui/CardView.h"
#include "games/tienlen/network/TienLenService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

using Ids = std::vector<uint8_t>;

// 3♠ 3♣, then one card of each rank up to the 2: no instant win.
const Ids kSouthernFirstHand { 0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49 };
// Four 2s: an instant win in any game.
const Ids kSouthernFourTwos { 2, 5, 9, 12, 16, 21, 25, 29, 33, 48, 49, 50, 51 };

class SouthernGameFlowTest : public TienLenTableTest { };

TEST_F(SouthernGameFlowTest, PlaysAGameFromJoinToResultAndTheNextGameEndsInAnInstantWin)
{
    joinTable(kSouthern);
    // Seats from the user round the table in server order: An is left, Cuong on top.
    EXPECT_EQ(table->lblName(0)->text(), "binh");
    EXPECT_EQ(table->lblName(2)->text(), "cuong");
    EXPECT_EQ(table->lblName(3)->text(), "an");
    EXPECT_EQ(mainTitle(), text("VURO_ready"));

    tapMainButton();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Ids { 2, 5, 1 }));
    deliver(readyReply(kMe, true), [&] { return mainTitle() == text("VURO_noReady"); });

    // The deal: 13 cards slide into the hand one by one, 35 points apart from
    // the window's edge, the last one ending on the other edge.
    deliver(startReply(kSouthernFirstHand, kMe), [&] { return table->isStartGame(); });
    waitForDeal();
    ASSERT_EQ(handIds(), kSouthernFirstHand);
    for (size_t i = 0; i < kSouthernFirstHand.size(); ++i)
        EXPECT_EQ(handCard(i)->frame().origin.x, 35.0 * static_cast<double>(i)) << "card " << i;
    EXPECT_TRUE(table->forceMove3Bich());
    EXPECT_TRUE(mainButtonShown());
    EXPECT_EQ(mainTitle(), text("VURO_skip"));
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_FORCE_FINISH));

    // A tap raises a card; the first play of the game must hold the 3 of spades.
    tapCard(2);
    EXPECT_TRUE(handCard(2)->isSelected());
    EXPECT_EQ(mainTitle(), text("VURO_fire"));
    tapMainButton();
    EXPECT_TRUE(bubbleSays(4, text("VURO_youMustFire3Bich")));
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_MOVE));
    tapCard(2);
    EXPECT_FALSE(handCard(2)->isSelected());

    // A slide across the two 3s selects both; dragging them up plays the pair.
    const double handY = handCard(0)->center().y;
    driver.drag(onScreen({ 10, handY }), onScreen({ 45, handY }), 5);
    EXPECT_TRUE(handCard(0)->isSelected());
    EXPECT_TRUE(handCard(1)->isSelected());
    EXPECT_FALSE(handCard(2)->isSelected());
    EXPECT_EQ(mainTitle(), text("VURO_fire"));
    driver.press(onScreen({ 45, handY - 15 }));
    driver.moveTo(onScreen({ 45, 180 }));
    driver.release(onScreen({ 200, 150 }));
    EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), (Ids { 2, 5, 2, 0, 1 }));
    EXPECT_FALSE(table->forceMove3Bich());

    // The echo of the move: the pair flies from where it was dropped to the middle.
    deliver(moveReply(kMe, { 0, 1 }, kCuong), [&] { return handIds().size() == 11; });
    driver.advance(0.3);
    ASSERT_EQ(table->currentCards().size(), 2u);
    // 10 points above the table's middle (288 / 2 - 10), where the table places a play.
    EXPECT_EQ(table->currentCards()[0]->center(), (platform::Point { 200, 134 }));
    EXPECT_EQ(table->currentCards()[1]->center(), (platform::Point { 240, 134 }));
    EXPECT_FALSE(mainButtonShown());

    // The other seats: Cuong beats the pair, An skips, and the turn comes back.
    deliver(moveReply(kCuong, { 14, 15 }, kAn), [&] { return table->currentCardsValue() == Ids { 14, 15 }; });
    deliver(skipReply(kAn, kMe, false), [&] { return table->currentPlayer() == kMe; });
    EXPECT_TRUE(bubbleSays(3, text("VURO_skip")));
    EXPECT_TRUE(mainButtonShown());
    EXPECT_EQ(mainTitle(), text("VURO_skip"));

    // A single on a pair is refused before anything is sent.
    tapCard(0);
    EXPECT_EQ(mainTitle(), text("VURO_fire"));
    tapMainButton();
    EXPECT_TRUE(bubbleSays(4, text("VURO_notSameOrSmaller")));
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_MOVE));
    tapCard(0);

    // The user skips, confirming the question.
    EXPECT_EQ(mainTitle(), text("VURO_skip"));
    tapMainButton();
    ASSERT_TRUE(driver.visibleAlert());
    driver.tapAlertButton(text("VURO_OK"));
    EXPECT_EQ(requestPayload(TienLenService::CS_SKIP), (Ids { 2, 5 }));
    deliver(skipReply(kMe, kAn, false), [&] { return table->currentPlayer() == kAn; });
    EXPECT_TRUE(bubbleSays(0, text("VURO_skip")));

    // The round ends: the table clears and Cuong leads a single.
    deliver(skipReply(kAn, kCuong, true), [&] { return table->currentCards().empty(); });
    EXPECT_EQ(table->currentCardsType(), -1);
    deliver(moveReply(kCuong, { 20 }, kMe), [&] { return table->currentPlayer() == kMe; });

    // The user lets the turn run out: the client skips by itself.
    driver.advance(21);
    EXPECT_EQ(requestPayload(TienLenService::CS_SKIP), (Ids { 2, 5 }));
    deliver(skipReply(kMe, kAn, false), [&] { return table->currentPlayer() == kAn; });

    // The results: Cuong finishes first, money moves, the game stops.
    deliver(finishReply(kCuong, 0, 10), [&] { return !table->okMark(2)->isHidden(); });
    EXPECT_TRUE(bubbleSays(2, text("VURO_goad") + " 1"));
    deliver(bonusReply(kCuong, 200, "thắng"), [&] { return me->money() == 5000; });
    deliver(bonusReply(kMe, -100, "thua"), [&] { return me->money() == 4900; });
    deliver(stopReplyShowing(kAn, { 3, 7 }), [&] { return table->isGameEnd(); });
    EXPECT_EQ(mainTitle(), text("VURO_continuee"));
    EXPECT_EQ(table->cardShows().size(), 2u);

    // The next game: continue, ready, and a deal of four 2s, which the client claims.
    tapMainButton();
    EXPECT_EQ(mainTitle(), text("VURO_ready"));
    tapMainButton();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Ids { 2, 5, 1 }));
    deliver(readyReply(kMe, true), [&] { return mainTitle() == text("VURO_noReady"); });
    deliver(startReply(kSouthernFourTwos, kCuong), [&] { return table->isStartGame(); });
    EXPECT_EQ(requestPayload(TienLenService::CS_FORCE_FINISH), (Ids { 2, 5 }));
    EXPECT_FALSE(table->forceMove3Bich());

    deliver(forceFinishReply(kMe, kSouthernFourTwos), [&] { return table->isGameEnd(); });
    driver.advance(0.3);
    EXPECT_EQ(table->cardShows().size(), 13u);
    EXPECT_TRUE(bubbleSays(0, text("VURO_forceFinish")));
    EXPECT_EQ(mainTitle(), text("VURO_continuee"));
}

} // namespace
