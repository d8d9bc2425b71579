#include "XiZachTableTest.h"

#include "games/xizach/ui/XiZachView.h"

namespace {

class XiZachTableFlowTest : public XiZachTableTest { };

TEST_F(XiZachTableFlowTest, ConfirmingTheQuestionDuringAGameLeavesTheTable)
{
    joinXiZach();
    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    leaveByTheExitButton(*xiZach, true);
}

// The deal goes round the table twice from the user, the first card of each hand
// first, a card every 0.15 s; the empty chair on the right costs no time.
TEST_F(XiZachTableFlowTest, TheDealGivesACardEveryFifteenHundredthsOfASecond)
{
    joinXiZach();
    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isDealing(); });
    expectDeal({ { 0, 0 }, { 2, 0 }, { 3, 0 }, { 0, 1 }, { 2, 1 }, { 3, 1 } }, 0.15);
}

// The game's and a turn's seconds are signed bytes: from 128 up they read
// negative, a time already over, and the clock times nothing.
TEST_F(XiZachTableFlowTest, TheSecondsOfTheGameAndOfATurnAreSignedBytes)
{
    joinXiZach();
    deliver(startReply(kMe, { 5, 40 }, static_cast<int8_t>(200)), [&] { return xiZach->isStartGame(); });
    EXPECT_EQ(xiZach->interval(), -56);
    EXPECT_EQ(xiZach->dieTime(), 0);
    deliver(turnReply(kCuong, 15), [&] { return xiZach->nextPlayer() == kCuong; });
    EXPECT_EQ(xiZach->interval(), 15);
    EXPECT_GT(xiZach->dieTime(), 0);
    deliver(turnReply(kAn, static_cast<int8_t>(150)), [&] { return xiZach->nextPlayer() == kAn; });
    EXPECT_EQ(xiZach->interval(), -106);
    EXPECT_EQ(xiZach->dieTime(), 0);
}

} // namespace
