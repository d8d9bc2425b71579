#include "TienLenTableTest.h"

#include "games/common/ui/CardView.h"
#include "games/tienlen/network/TienLenService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"

namespace {

using Ids = std::vector<uint8_t>;

// 3♠ 3♦ (a pair of two colours), then single cards: no instant win.
const Ids kNorthernFirstHand { 0, 2, 5, 9, 13, 17, 25, 29, 33, 37, 41, 45, 49 };
// The black 3s, 4s and 5s as the six lowest cards.
const Ids kBlackRun { 0, 1, 4, 5, 8, 9, 14, 19, 23, 27, 31, 35, 39 };

class NorthernGameFlowTest : public TienLenTableTest { };

TEST_F(NorthernGameFlowTest, PlaysAGameByTheNorthernRulesAndClaimsTheBlackRunWhenMovingFirst)
{
    joinTable(kNorthern);
    EXPECT_EQ(table->lblName(2)->text(), "cuong");
    tapMainButton();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Ids { 2, 5, 1 }));
    deliver(readyReply(kMe, true), [&] { return me->isReady(); });

    deliver(startReply(kNorthernFirstHand, kMe), [&] { return table->isStartGame(); });
    waitForDeal();
    ASSERT_EQ(handIds(), kNorthernFirstHand);
    EXPECT_TRUE(table->forceMove3Bich());
    EXPECT_FALSE(table->isFirstMatch());
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_FORCE_FINISH));

    // 3♠ and 3♦ make a pair in the south, but not in the north.
    const double handY = handCard(0)->center().y;
    driver.drag(onScreen({ 10, handY }), onScreen({ 45, handY }), 5);
    EXPECT_TRUE(handCard(0)->isSelected());
    EXPECT_TRUE(handCard(1)->isSelected());
    EXPECT_EQ(mainTitle(), text("VURO_skip"));
    tapCard(1);
    EXPECT_EQ(mainTitle(), text("VURO_fire"));
    tapMainButton();
    EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), (Ids { 2, 5, 1, 0 }));

    deliver(moveReply(kMe, { 0 }, kCuong), [&] { return handIds().size() == 12; });
    deliver(moveReply(kCuong, { 4 }, kAn), [&] { return table->currentCardsValue() == Ids { 4 }; });
    deliver(moveReply(kAn, { 11 }, kMe), [&] { return table->currentPlayer() == kMe; });

    // The user's time runs out: the northern client sends nothing and waits.
    driver.advance(21);
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_SKIP));
    EXPECT_TRUE(table->progressTimer()->isHidden());
    deliver(skipReply(kMe, kCuong, false), [&] { return table->currentPlayer() == kCuong; });

    deliver(finishReply(kCuong, 0, 10), [&] { return !table->okMark(2)->isHidden(); });
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    EXPECT_EQ(mainTitle(), text("VURO_continuee"));
    EXPECT_TRUE(table->cardShows().empty());

    // Someone takes the empty chair: on the northern table that starts no first game.
    ReplyBytes join(LobbyCommand::SC_SOMEONE_JOINBOARD);
    join.byte(2).int32(11).utf("dung").int64(3000).int16(4).int32(5);
    deliver(join, [&] { return table->getPlayerNameFromID(11) == "dung"; });
    EXPECT_FALSE(table->isFirstMatch());

    tapMainButton();
    EXPECT_EQ(mainTitle(), text("VURO_ready"));
    tapMainButton();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Ids { 2, 5, 1 }));
    deliver(readyReply(kMe, true), [&] { return me->isReady(); });

    // A later game: no 3 of spades is required, and the black run is claimed
    // because the user moves first.
    deliver(startReply(kBlackRun, kMe), [&] { return table->isStartGame(); });
    EXPECT_FALSE(table->forceMove3Bich());
    EXPECT_EQ(requestPayload(TienLenService::CS_FORCE_FINISH), (Ids { 2, 5 }));
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_FORCE_FINISH));
    deliver(forceFinishReply(kMe, kBlackRun), [&] { return table->isGameEnd(); });
    EXPECT_EQ(table->cardShows().size(), 13u);
    EXPECT_TRUE(bubbleSays(0, text("VURO_forceFinish")));
}

TEST_F(NorthernGameFlowTest, ALaterDealOfTheBlackRunIsNotClaimedWhenAnotherPlayerMovesFirst)
{
    joinTable(kNorthern);
    deliver(startReply(kNorthernFirstHand, kCuong), [&] { return table->isStartGame(); });
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    deliver(startReply(kBlackRun, kCuong), [&] { return table->isStartGame(); });
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_FORCE_FINISH));
}

} // namespace
