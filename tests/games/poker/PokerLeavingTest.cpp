/*
 * Leaves a seated poker table by its exit button, once with a hand running and once with a board
 * grid beneath the table on the navigation stack.
 */
#include "PokerTableTest.h"

#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/NavigationController.h"
#include "screens/lobby/BoardView.h"

namespace {

class PokerLeavingTest : public PokerTableTest { };

TEST_F(PokerLeavingTest, ConfirmingTheQuestionDuringAHandLeavesTheTable)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    deliver(startReply(kAn, kMe, kCuong, 10, kAn), [&] { return table->isStartGame(); });
    leaveByTheExitButton(*table, true);
}

TEST_F(PokerLeavingTest, LeavingGivesTheBoardGridBeneathTheRoomOfTheTable)
{
    auto grid = std::dynamic_pointer_cast<BoardView>(ScreenRegistry::make("BoardView"));
    ASSERT_TRUE(grid);
    grid->setRoomId(1);
    // The grid goes on the stack before the table is joined, so it is the screen on top again once
    // the table has gone.
    VuroOnlineAppDelegate::sharedDelegate()->navigationController()->pushViewController(grid, false);
    driver.advance(0.6);
    joinTable(seatedTable());
    // A fatal failure inside the helper would only return from the helper; the wrapper ends this
    // test too.
    ASSERT_NO_FATAL_FAILURE(tapExit(*table));
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Bytes { 2, 5 }));
    driver.advance(0.6);
    ASSERT_EQ(driver.topScreen(), grid.get());
    EXPECT_EQ(grid->roomId(), kRoom);
}

} // namespace
