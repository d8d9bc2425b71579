#include "CoTuongTableTest.h"

#include "lobby/LobbyCommand.h"
#include "screens/lobby/BoardView.h"

namespace {

// The grid beneath may show another room than the table's (the table was
// joined by its number, or by "play now"): leaving brings the grid back to the
// table's room, at once or through the question.
class CoTuongLeavingTest : public CoTuongTableTest {
protected:
    void leaveAndExpectTheGridOfTheTablesRoom(bool asked)
    {
        table->doLeaveBoard(*table->btnStart());
        if (asked)
            dismissAlert("VURO_OK");
        EXPECT_EQ(request(LobbyCommand::CS_LEAVE_BOARD), (std::vector<uint8_t> { kRoom, kBoard }));
        settle();
        ASSERT_EQ(driver.topScreen(), grid.get());
        EXPECT_EQ(grid->roomId(), kRoom);
        auto list = server.expectRequest(LobbyCommand::CS_BOARD_LIST);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->readByte(), kRoom);
    }
};

TEST_F(CoTuongLeavingTest, LeavingAtOnceGivesTheBoardGridBeneathTheRoomOfTheTable)
{
    joinTable(/*annaOwns=*/true);
    grid->setRoomId(1);
    leaveAndExpectTheGridOfTheTablesRoom(false);
}

TEST_F(CoTuongLeavingTest, LeavingThroughTheQuestionGivesTheBoardGridBeneathTheRoomOfTheTable)
{
    joinTable(/*annaOwns=*/true);
    grid->setRoomId(1);
    deliverUntil(ReplyBytes(16).int32(kMe).boolean(true), [&] { return table->getPlayerWithID(kMe)->isReady(); });
    leaveAndExpectTheGridOfTheTablesRoom(true);
}

} // namespace
