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

TEST_F(XiZachTableFlowTest, TurnsOfMoreThan127SecondsAreTimed)
{
    joinXiZach();
    deliver(startReply(kMe, { 5, 40 }, static_cast<int8_t>(200)), [&] { return xiZach->isStartGame(); });
    EXPECT_EQ(xiZach->interval(), 200);
    deliver(turnReply(kCuong, static_cast<int8_t>(150)), [&] { return xiZach->nextPlayer() == kCuong; });
    EXPECT_EQ(xiZach->interval(), 150);
    EXPECT_GT(xiZach->dieTime(), 0);
}

} // namespace
