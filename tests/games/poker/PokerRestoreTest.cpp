/*
 * Feeds server replies to a seated table and reads back what its widgets show. One test enters a
 * hand already under way, then sends a new stack and the last pot; the other follows the turn ring
 * from one player to the next until the result. In both, An is drawn at display seat 5, Cuong at 2
 * and the user at 0.
 */
#include "PokerTableTest.h"

#include "games/common/ui/CardViewPhom.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

using Handler = PokerMessageHandler;

class PokerRestoreTest : public PokerTableTest { };

TEST_F(PokerRestoreTest, EnteringARunningHandShowsItsBoardBetsAndBacksWithoutAnimation)
{
    joinTable(seatedTable());
    // Until the server reports the hand, only the free seats are titled.
    EXPECT_EQ(nameAt(5), "");
    EXPECT_EQ(seatTitle(1), text("VURO_invite"));

    ReplyBytes playing(Handler::SC_MOVE);
    playing.byte(Handler::SC_SUB_POKER_PLAYING).byte(kRoom).byte(kBoard).int32(kCuong).byte(3).byte(0).byte(13).byte(26);
    // After the player in turn and the three board cards come id, stack and bet for each player:
    // An's 900 and 40 are read back as "$900" and "$40" at seat 5.
    playing.int32(kAn).int32(900).int32(40).int32(kCuong).int32(1800).int32(40).int32(kMe).int32(1000).int32(0);
    deliver(playing, [&] { return table->showCards().size() == 3; });
    EXPECT_TRUE(table->isZoom());
    EXPECT_FALSE(table->isWatching());
    for (const auto& card : table->showCards()) {
        EXPECT_NE(card->superview(), nullptr);
        // The test adds no wait of its own before this, so a card still growing to full size would
        // fail.
        EXPECT_EQ(card->transform().decompose().scaleX, 1.0);
    }
    EXPECT_EQ(chipsAt(5), "$40");
    EXPECT_EQ(stackAt(5), "$900");
    EXPECT_EQ(chipsAt(0), "$0");

    // Every seat shows two backs, the user's own are hidden; the ring is on Cuong.
    const auto& mine = table->seats().playing(kMe)->playerCards();
    EXPECT_TRUE(mine[0]->isHidden());
    const auto& ans = table->seats().playing(kAn)->playerCards();
    EXPECT_EQ(ans[0]->cardID(), -1);
    EXPECT_FALSE(ans[0]->isHidden());
    EXPECT_EQ(ans[0]->center(), PokerView::cardPositionOfSeat(5));
    EXPECT_EQ(ans[1]->center(), (platform::Point { PokerView::cardPositionOfSeat(5).x + 6, PokerView::cardPositionOfSeat(5).y }));
    EXPECT_TRUE(table->seatWidgets(2).imgTimer->isAnimating());
    EXPECT_FALSE(table->seatWidgets(2).imgTimer->isHidden());
    EXPECT_TRUE(table->seatWidgets(0).imgTimer->isHidden());

    // A stack reported for a seat redraws it.
    deliver(moveReply(Handler::SC_SUB_POKER_STACK, { kAn, 850 }), [&] { return stackAt(5) == "$850"; });

    // The last pot collects the bets and hides the buttons.
    deliver(moveReply(Handler::SC_SUB_POKER_LASTPOT, { 1300, 200 }), [&] { return table->lblBot()->text() == "$1300"; });
    // A collected bet leaves the label blank, unlike the "$0" of a player who has bet nothing.
    EXPECT_EQ(chipsAt(5), "");
}

TEST_F(PokerRestoreTest, TheTurnRingRunsOneTurnPerPassOnThePlayerInTurn)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    deliver(startReply(kAn, kMe, kCuong, 10, kCuong), [&] { return table->isStartGame(); });
    const auto ring = table->seatWidgets(2).imgTimer;
    EXPECT_TRUE(ring->isAnimating());
    // One pass of 30 images in 15 seconds gives each image half a second.
    EXPECT_EQ(ring->animationDuration(), 15.0);
    EXPECT_EQ(ring->animationImages().size(), 30u);
    // Cuong calls 20, which takes his stack from 2000 to 1980, and the turn passes to the user.
    deliver(moveReply(Handler::SC_SUB_POKER_CALL, { kCuong, 20, 1980, kMe, 5, 3, 2, 6 }), [&] { return table->nowPlaying() == kMe; });
    EXPECT_TRUE(ring->isHidden());
    EXPECT_TRUE(table->seatWidgets(0).imgTimer->isAnimating());
    ReplyBytes result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
    result.int32(kCuong).int32(2030);
    // The result names no next player, so the user's ring must go out without another one
    // starting.
    deliver(result, [&] { return table->seatWidgets(0).imgTimer->isHidden(); });
}

} // namespace
