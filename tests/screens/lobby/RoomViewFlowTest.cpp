/*
 * Feeds the room list from the fake game server and checks how rooms become sections and rows,
 * where each row's parts stand on both devices, and how a refresh asks again. The usual path is
 * openRooms(), which signs in, pushes the screen and takes its first request, followed by
 * sendRooms(), which answers it and waits until the screen holds the list. The order matters: a
 * request left untaken could be mistaken for one that a later refresh should have sent.
 */
#include "LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "platform/ui/Color.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/TableView.h"
#include "screens/lobby/BoardView.h"
#include "screens/lobby/RoomView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RoomViewFlowTest : public LobbyFlowTest {
protected:
    // One room as the server describes it; the level decides the section in which it is listed.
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
        // Takes the request the screen sends on opening, so that later checks see new ones.
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_ROOM_LIST));
    }

    void sendRooms(const std::vector<RoomSpec>& list)
    {
        ReplyBytes reply(LobbyCommand::SC_ROOM_LIST);
        // Four bytes for each room, with a zero between the free places and the level: {9, 10, 2}
        // goes out as 9, 10, 0, 2.
        for (const auto& room : list)
            reply.byte(room.id).byte(room.free).byte(0).byte(room.level);
        ASSERT_TRUE(server.send(reply.received()));
        // The wait goes by length, so a list must differ in length from the one the screen already
        // holds; with equal lengths it would end before the reply has arrived.
        ASSERT_TRUE(waitUntil([&] { return rooms->roomList().size() == list.size(); }));
        settle();
    }

    std::shared_ptr<RoomView> rooms;
};

TEST_F(RoomViewFlowTest, RoomsGroupByLevelAndARowOpensThatRoomsGrid)
{
    openRooms();
    auto& table = *rooms->tableView();
    // Before the first answer there is not even an empty section.
    EXPECT_EQ(rooms->numberOfSectionsInTableView(table), 0);

    // The section is the level: rooms 1 and 2 go to section 0, none to section 1, and room 9 to
    // section 2. Room 4, with level 7, falls outside the three sections and is not listed.
    sendRooms({{1, 100, 0}, {2, 50, 0}, {9, 10, 2}, {4, 0, 7}});
    EXPECT_EQ(rooms->numberOfSectionsInTableView(table), 3);
    EXPECT_EQ(rooms->tableViewNumberOfRowsInSection(table, 0), 2);
    // An empty level keeps its section, so section numbers and levels stay the same.
    EXPECT_EQ(rooms->tableViewNumberOfRowsInSection(table, 1), 0);
    EXPECT_EQ(rooms->tableViewNumberOfRowsInSection(table, 2), 1);

    // The first row of section 2 is room 9, the id that the grid and its request must carry.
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

// Rows 40 high under 20-pt headings on both devices; the heading's bar, its
// red title, the room's picture, name and fill meter at their fixed places,
// and nothing else in the row.
TEST_F(RoomViewFlowTest, RowsAndHeadingsStandAtTheirPlacesOnEachDevice)
{
    signIn();
    UIController::setGameType(3);
    // Expected widths and x positions. On the tablet the bar and title are 544 wider, while the
    // meter stands 540 further right.
    const struct {
        platform::Device::Idiom idiom;
        double bar, title, firstCap, secondCap, firstSegment;
    } devices[] = {
        {platform::Device::Idiom::Phone, 412, 212, 340, 412, 352},
        {platform::Device::Idiom::Pad, 956, 756, 880, 952, 892},
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.idiom == platform::Device::Idiom::Pad ? "tablet" : "phone");
        // Set before the screen is made, so that it is laid out for this device.
        platform::Device::setIdiom(device.idiom);
        rooms = ScreenRegistry::make<RoomView>("RoomView");
        push(rooms);
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_ROOM_LIST));
        // A single room of level 1, hence the section index 1 in the checks below.
        sendRooms({{7, 60, 1}});
        auto& table = *rooms->tableView();
        EXPECT_EQ(rooms->tableViewHeightForRowAtIndexPath(table, platform::IndexPath::forRow(0, 1)), 40);
        EXPECT_EQ(rooms->tableViewHeightForHeaderInSection(table, 1), 20);

        auto header = rooms->tableViewViewForHeaderInSection(table, 1);
        // Both conditions are asserted before the subviews are taken by index.
        ASSERT_TRUE(header && header->subviews().size() == 2);
        EXPECT_EQ(header->frame(), (platform::Rect {34, 0, device.bar, 22}));
        EXPECT_EQ(header->subviews()[0]->frame(), (platform::Rect {34, 0, device.bar, 22}));
        auto title = std::dynamic_pointer_cast<platform::Label>(header->subviews()[1]);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->frame(), (platform::Rect {100, 2, device.title, 20}));
        EXPECT_EQ(title->textColor(), platform::Color::red());
        EXPECT_EQ(title->font(), platform::Font::boldSystemFont(15));
        EXPECT_EQ(title->text(), text("VURO_roomLevel1"));

        auto cell = rooms->tableViewCellForRowAtIndexPath(table, platform::IndexPath::forRow(0, 1));
        const auto& parts = cell->contentView().subviews();
        ASSERT_EQ(parts.size(), 9u) << "picture, name, two caps, five segments";
        EXPECT_EQ(parts[0]->frame(), (platform::Rect {50, 2, 25, 26}));
        auto name = std::dynamic_pointer_cast<platform::Label>(parts[1]);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->frame(), (platform::Rect {85, 5, 200, 20}));
        EXPECT_EQ(name->text(), text("VURO_room") + " 7");
        std::vector<double> meter;
        // The first two parts are the picture and the name; the remaining seven are the meter's
        // two caps and five segments.
        for (std::size_t i = 2; i < parts.size(); ++i) {
            auto mark = std::dynamic_pointer_cast<platform::ImageView>(parts[i]);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->frame().origin.y, 10);
            EXPECT_EQ(mark->frame().size, (platform::Size {10, 11}));
            EXPECT_EQ(mark->contentMode(), platform::ContentMode::Center);
            meter.push_back(mark->frame().origin.x);
        }
        // Both lists are sorted, so the order in which the marks were added to the row does not
        // matter.
        std::sort(meter.begin(), meter.end());
        std::vector<double> expected {device.firstCap, device.secondCap};
        // On the phone the segments are at 352, 364, 376, 388 and 400; with the caps at 340 and
        // 412, the seven marks stand 12 apart.
        for (int i = 0; i < 5; ++i)
            expected.push_back(device.firstSegment + 12 * i);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(meter, expected);
        application->navigation()->popViewController(false);
        settle();
    }
    // The idiom is static, so the phone is restored for the tests that follow.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// The room list and the board grid hold their list, their bottom buttons with
// the captions over them and the side menu, standing on the screen itself:
// no picture or box of the screen's own lies behind the buttons.
TEST_F(RoomViewFlowTest, TheBottomButtonsStandOnTheScreenItself)
{
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        for (const char* name : {"RoomView", "BoardView"}) {
            SCOPED_TRACE(std::string(name) + (idiom == platform::Device::Idiom::Pad ? " on the tablet" : " on the phone"));
            auto screen = ScreenRegistry::make(name);
            ASSERT_NE(screen, nullptr);
            // Looks at the screen's direct children; what lies inside a named part is not judged.
            for (const auto& part : screen->view().subviews()) {
                // A part passes if it has an outlet name or is a control. An unnamed picture or
                // plain view fails, and the message gives its kind and place.
                const bool placed = !part->outletName().empty() || dynamic_cast<const platform::Control*>(part.get());
                EXPECT_TRUE(placed) << "a " << (dynamic_cast<const platform::ImageView*>(part.get()) ? "picture" : "box")
                                    << " at " << part->frame().origin.x << "," << part->frame().origin.y;
            }
        }
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

TEST_F(RoomViewFlowTest, PullToRefreshAndTheUpdateButtonAskAgain)
{
    openRooms();
    sendRooms({{1, 100, 0}});

    driver.dragContent(*rooms->tableView(), {0, 120});
    // A short step suffices for the request to go out, and the list stays in its reloading state
    // because no answer has been sent.
    settle(0.1);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_ROOM_LIST));
    EXPECT_TRUE(rooms->reloading());
    sendRooms({{1, 100, 0}, {2, 100, 1}});
    // The arrival of the list ends the reloading and puts the header back to normal.
    EXPECT_FALSE(rooms->reloading());
    EXPECT_EQ(rooms->refreshHeaderView()->state(), platform::RefreshTableHeaderView::State::Normal);

    // Asks for the list by a direct call; the button is then locked until the answer is in, which
    // holds back a second request.
    rooms->doUpdateRoomList();
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_ROOM_LIST));
    auto refresh = driver.outlet<platform::Button>(*rooms, "btnRefresh");
    ASSERT_NE(refresh, nullptr);
    EXPECT_FALSE(refresh->isEnabled());
    sendRooms({{1, 100, 0}});
    EXPECT_TRUE(refresh->isEnabled());
}

} // namespace
