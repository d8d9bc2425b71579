#include "CoTuongTableTest.h"

#include "games/common/ui/GameController.h"
#include "lobby/LobbyCommand.h"
#include "screens/lobby/BoardView.h"

#include <memory>

namespace {

// The grid beneath may show another room than the table's (the table was
// joined by its number, or by "play now"); leaving pops the table and the grid
// keeps the room it shows.
class CoTuongLeavingTest : public CoTuongTableTest {};

// Leaving Cờ tướng's table at once only pops it: the grid beneath keeps the
// room it shows.
TEST_F(CoTuongLeavingTest, LeavingAtOnceLeavesTheBoardGridItsOwnRoom)
{
    joinTable(/*annaOwns=*/true);
    grid->setRoomId(1);
    table->doLeaveBoard(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_LEAVE_BOARD), (std::vector<uint8_t> { kRoom, kBoard }));
    settle();
    ASSERT_EQ(driver.topScreen(), grid.get());
    EXPECT_EQ(grid->roomId(), 1);
}

TEST_F(CoTuongLeavingTest, LeavingThroughTheQuestionLeavesTheBoardGridItsOwnRoom)
{
    joinTable(/*annaOwns=*/true);
    grid->setRoomId(1);
    deliverUntil(ReplyBytes(16).int32(kMe).boolean(true), [&] { return table->getPlayerWithID(kMe)->isReady(); });
    table->doLeaveBoard(*table->btnStart());
    dismissAlert("VURO_OK");
    EXPECT_EQ(request(LobbyCommand::CS_LEAVE_BOARD), (std::vector<uint8_t> { kRoom, kBoard }));
    settle();
    ASSERT_EQ(driver.topScreen(), grid.get());
    EXPECT_EQ(grid->roomId(), 1);
}

// Leaving during a game closes the table: its screen goes with its clock, and
// the next join shows the table as at the first, with no game and no turn.
TEST_F(CoTuongLeavingTest, LeavingDuringAGameEndsTheTableAndTheNextJoinStartsAfresh)
{
    joinTable(/*annaOwns=*/true);
    const std::string firstTitle = startTitle();
    const int32_t firstColumn = table->columnKind();
    startGame(kMe);
    std::weak_ptr<CoTuongView> left = table;
    table->doLeaveBoard(*table->btnStart());
    dismissAlert("VURO_OK");
    EXPECT_EQ(request(LobbyCommand::CS_LEAVE_BOARD), (std::vector<uint8_t> { kRoom, kBoard }));
    table.reset();
    driver.advance(120.0);
    EXPECT_TRUE(left.expired()) << "the left table and its clock live on";
    EXPECT_FALSE(GameController::openTable(C::kGameId));

    driver.tap(*grid->scrollView()->subviews().back()->subviews().back());
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_JOIN_BOARD));
    send(joinReply(/*annaOwns=*/true, /*annaReady=*/true));
    waitForTable();
    EXPECT_FALSE(table->isInBoard());
    EXPECT_EQ(table->turn(), -1);
    EXPECT_EQ(startTitle(), firstTitle);
    EXPECT_EQ(table->columnKind(), firstColumn);
}

} // namespace
