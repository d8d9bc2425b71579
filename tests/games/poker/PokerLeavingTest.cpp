#include "PokerTableTest.h"

#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "screens/lobby/BoardView.h"

namespace {

class PokerLeavingTest : public PokerTableTest {
protected:
    void tapExit()
    {
        auto exit = std::dynamic_pointer_cast<platform::Button>(table->outletNamed("btnExit"));
        ASSERT_TRUE(exit);
        ASSERT_TRUE(driver.tap(*exit));
        driver.runUntilIdle();
    }
};

TEST_F(PokerLeavingTest, ConfirmingTheQuestionDuringAHandLeavesTheTable)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    deliver(startReply(kAn, kMe, kCuong, 10, kAn), [&] { return table->isStartGame(); });
    tapExit();
    ASSERT_TRUE(driver.visibleAlert());
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Bytes { 2, 5 }));
    driver.advance(0.6);
    EXPECT_NE(driver.topScreen(), table);
}

TEST_F(PokerLeavingTest, LeavingGivesTheBoardGridBeneathTheRoomOfTheTable)
{
    auto grid = std::dynamic_pointer_cast<BoardView>(ScreenRegistry::make("BoardView"));
    ASSERT_TRUE(grid);
    grid->setRoomId(1);
    VuroOnlineAppDelegate::sharedDelegate()->navigationController()->pushViewController(grid, false);
    driver.advance(0.6);
    joinTable(seatedTable());
    tapExit();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Bytes { 2, 5 }));
    driver.advance(0.6);
    ASSERT_EQ(driver.topScreen(), grid.get());
    EXPECT_EQ(grid->roomId(), kRoom);
}

} // namespace
