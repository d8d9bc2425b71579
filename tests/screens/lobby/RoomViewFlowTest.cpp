#include "LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/TableView.h"
#include "screens/lobby/BoardView.h"
#include "screens/lobby/RoomView.h"

namespace {

class RoomViewFlowTest : public LobbyFlowTest {
protected:
    struct RoomSpec {
        int8_t id;
        int8_t free;
        int8_t level;
    };

    void openRooms()
    {
        signIn();
        UIController::setGameType(3);
        rooms = ScreenRegistry::make<RoomView>("RoomView");
        ASSERT_NE(rooms, nullptr);
        push(rooms);
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_ROOM_LIST));
    }

    void sendRooms(const std::vector<RoomSpec>& list)
    {
        ReplyBytes reply(LobbyCommand::SC_ROOM_LIST);
        for (const auto& room : list)
            reply.byte(room.id).byte(room.free).byte(0).byte(room.level);
        ASSERT_TRUE(server.send(reply.received()));
        ASSERT_TRUE(waitUntil([&] { return rooms->roomList().size() == list.size(); }));
        settle();
    }

    std::shared_ptr<RoomView> rooms;
};

TEST_F(RoomViewFlowTest, RoomsGroupByLevelAndARowOpensThatRoomsGrid)
{
    openRooms();
    auto& table = *rooms->tableView();
    EXPECT_EQ(rooms->numberOfSectionsInTableView(table), 0);

    sendRooms({{1, 100, 0}, {2, 50, 0}, {9, 10, 2}, {4, 0, 7}});
    EXPECT_EQ(rooms->numberOfSectionsInTableView(table), 3);
    EXPECT_EQ(rooms->tableViewNumberOfRowsInSection(table, 0), 2);
    EXPECT_EQ(rooms->tableViewNumberOfRowsInSection(table, 1), 0);
    EXPECT_EQ(rooms->tableViewNumberOfRowsInSection(table, 2), 1);

    ASSERT_TRUE(driver.selectRow(table, platform::IndexPath::forRow(0, 2)));
    settle();
    auto* grid = dynamic_cast<BoardView*>(driver.topScreen());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->roomId(), 9);
    EXPECT_EQ(grid->roomInfo().lv(), 2);
    auto request = server.expectRequest(LobbyCommand::CS_BOARD_LIST);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readByte(), 9);
}

TEST_F(RoomViewFlowTest, PullToRefreshAndTheUpdateButtonAskAgain)
{
    openRooms();
    sendRooms({{1, 100, 0}});

    driver.dragContent(*rooms->tableView(), {0, 120});
    settle(0.1);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_ROOM_LIST));
    EXPECT_TRUE(rooms->reloading());
    sendRooms({{1, 100, 0}, {2, 100, 1}});
    EXPECT_FALSE(rooms->reloading());
    EXPECT_EQ(rooms->refreshHeaderView()->state(), platform::RefreshTableHeaderView::State::Normal);

    rooms->doUpdateRoomList();
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_ROOM_LIST));
    auto refresh = driver.outlet<platform::Button>(*rooms, "btnRefresh");
    ASSERT_NE(refresh, nullptr);
    EXPECT_FALSE(refresh->isEnabled());
    sendRooms({{1, 100, 0}});
    EXPECT_TRUE(refresh->isEnabled());
}

} // namespace
