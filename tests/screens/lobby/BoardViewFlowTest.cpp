/*
 * Drives the grid of boards in a room, from the list the server sends to the join request that a
 * tap causes. A tap ends in one of three ways: a dialog that refuses it, a panel that asks for the
 * password, or a join request, after which a static counter holds back further taps. Further tests
 * cover where the parts of a tile and the password panel stand on phone and tablet, and pulling
 * the grid to refresh it. The tests name a tile by its position in the grid, which is separate
 * from the board's id.
 */
#include "LobbyFlowTest.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "screens/lobby/BoardTiles.h"
#include "screens/lobby/BoardView.h"
#include "screens/lobby/PasswordIntoBoard.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// One board as the list reply carries it, with the fields in the order they are sent.
struct BoardSpec {
    int8_t id;
    int8_t players;
    bool locked;
    int32_t stake;
};

struct JoinRequest {
    int8_t room;
    int8_t board;
    std::string password;
};

class BoardViewFlowTest : public LobbyFlowTest {
protected:
    static constexpr int8_t kRoom = 5;

    // Signs in on a four-seat game and opens the grid of room kRoom with `boards`.
    void openGrid(const std::vector<BoardSpec>& boards)
    {
        signIn();
        // Game type and board type are static and set before the screen is made. The four-seat
        // type is what makes a board with four players full.
        UIController::setGameType(3);
        BoardView::setType(BoardTiles::kFourSeats);
        grid = ScreenRegistry::make<BoardView>("BoardView");
        ASSERT_NE(grid, nullptr);
        grid->setRoomId(kRoom);
        push(grid);
        // Takes the list request sent on opening, so that the refresh test later sees only its
        // own.
        auto request = server.expectRequest(LobbyCommand::CS_BOARD_LIST);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->readByte(), kRoom);
        sendBoards(boards);
    }

    // Sends a list and waits until the grid holds as many boards. Only the number is compared, so
    // a list as long as the one already shown would end the wait at once.
    void sendBoards(const std::vector<BoardSpec>& boards)
    {
        ReplyBytes reply(LobbyCommand::SC_BOARD_LIST);
        reply.byte(kRoom);
        // No count is sent; the boards simply follow one another after the room.
        for (const auto& board : boards)
            reply.byte(board.id).byte(board.players).boolean(board.locked).int32(board.stake);
        ASSERT_TRUE(server.send(reply.received()));
        ASSERT_TRUE(waitUntil([&] { return grid->listBoard().size() == boards.size(); }));
        settle();
    }

    // The button of tile `index`, scrolled into view.
    platform::Button* tile(std::size_t index)
    {
        for (const auto& view : grid->scrollView()->subviews()) {
            // A tile is a view whose last subview is a button, and that button's title is the
            // tile's index, not the board's id. Other views in the scroll view are passed over.
            auto* button = view->subviews().empty() ? nullptr : dynamic_cast<platform::Button*>(view->subviews().back().get());
            if (button && button->titleLabel().text() == std::to_string(index)) {
                grid->scrollView()->scrollRectToVisible(view->frame(), false);
                return button;
            }
        }
        ADD_FAILURE() << "no tile " << index;
        // The caller has to check for null, since a failure recorded here does not stop the test.
        return nullptr;
    }

    void tapTile(std::size_t index)
    {
        auto* button = tile(index);
        ASSERT_NE(button, nullptr);
        driver.tap(*button);
        settle();
    }

    std::optional<JoinRequest> joinRequest()
    {
        auto request = server.expectRequest(LobbyCommand::CS_JOIN_BOARD);
        if (!request)
            return std::nullopt;
        // Values in braces are evaluated from left to right, which keeps the reads in message
        // order; arguments in parentheses would give no such guarantee. "?" stands for a password
        // that could not be read, to tell it from one sent empty.
        JoinRequest join {request->readByte(), request->readByte(), request->readUTF().value_or("?")};
        return join;
    }

    void dismissAlert()
    {
        const auto titles = driver.alertButtonTitles();
        // Has to hold before front() is used on the titles.
        ASSERT_FALSE(titles.empty());
        driver.tapAlertButton(titles.front());
        settle();
    }

    std::shared_ptr<BoardView> grid;
};

TEST_F(BoardViewFlowTest, TapOnAFreeBoardJoinsItOnceUntilTheReply)
{
    openGrid({{11, 1, false, 100}, {12, 0, false, 0}});

    tapTile(1);
    auto join = joinRequest();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->room, kRoom);
    // Tile 1 is the second board, whose id is 12: the request names the id and not the position.
    EXPECT_EQ(join->board, 12);
    EXPECT_EQ(join->password, "");

    // A second tap before the reply is dropped and releases the guard; the third joins again.
    tapTile(0);
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_JOIN_BOARD));
    tapTile(0);
    join = joinRequest();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->board, 11);
}

// Each refusal must leave the screen ready for the next tap, since all four are tapped in a row on
// one grid.
TEST_F(BoardViewFlowTest, EachRefusedBoardShowsItsDialogAndSendsNothing)
{
    openGrid({
        {1, 4, false, 0},         // four players: full
        {2, 4, true, 0},          // full and locked: the full dialog wins
        {3, 1, false, kMoney + 1}, // stake above the money
        {4, 1, true, kMoney + 1},  // locked but unaffordable: top-up first
    });
    struct Case {
        std::size_t tile;
        const char* message;
        bool topUp;
    };
    const Case cases[] = {
        {0, "VURO_cannotJoinBoard", false},
        {1, "VURO_cannotJoinBoard", false},
        {2, "VURO_wantChargeMoney", true},
        {3, "VURO_wantChargeMoney", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        // Reset for each case, so that a top-up value left by an earlier dialog is not taken for
        // this one's.
        UIController::setOkValue(0);
        tapTile(c.tile);
        auto* alert = driver.visibleAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), text(c.message));
        EXPECT_EQ(UIController::okValue() == DLG_TOP_UP, c.topUp);
        // A refused tap does not hold the guard; otherwise the next case's tap would be dropped.
        EXPECT_EQ(BoardView::numOfTouchUp(), 0);
        EXPECT_EQ(grid->passIntoBoard()->rootView()->superview(), nullptr);
        if (c.topUp) {
            // The top-up question is closed by its cancel button, so the offer is not taken up.
            ASSERT_TRUE(driver.tapAlertButton(text("VURO_cancel")));
            settle();
        } else {
            dismissAlert();
        }
    }
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_JOIN_BOARD));
}

// The limit itself is allowed: kMoney joins, while kMoney + 1 is refused in the test above. Three
// players likewise are one short of a full board.
TEST_F(BoardViewFlowTest, AStakeEqualToTheMoneyJoins)
{
    openGrid({{7, 3, false, kMoney}});
    tapTile(0);
    auto join = joinRequest();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->board, 7);
}

TEST_F(BoardViewFlowTest, RefusedMoneyReleasesTheGuardAndShowsTheServersText)
{
    openGrid({{7, 0, false, 0}});
    tapTile(0);
    ASSERT_TRUE(joinRequest());
    // The guard stays at 1 while the join is unanswered, and the error reply below brings it back
    // to 0.
    EXPECT_EQ(BoardView::numOfTouchUp(), 1);

    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SET_MONEY_ERROR).utf("Khong du tien").received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    settle();
    EXPECT_EQ(driver.visibleAlert()->message(), "Khong du tien");
    EXPECT_EQ(BoardView::numOfTouchUp(), 0);
}

TEST_F(BoardViewFlowTest, LockedBoardAsksForThePasswordAndKeepsItForTheNext)
{
    openGrid({{21, 1, true, 0}, {22, 2, true, 0}});

    tapTile(0);
    auto panel = grid->passIntoBoard();
    ASSERT_NE(panel->rootView()->superview(), nullptr);
    // The field has the focus without being tapped, so the text typed next goes into it.
    EXPECT_TRUE(panel->txtPassword()->isFirstResponder());
    driver.type("bi mat");
    driver.pressReturn();
    settle();
    auto join = joinRequest();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->room, kRoom);
    EXPECT_EQ(join->board, 21);
    EXPECT_EQ(join->password, "bi mat");
    EXPECT_EQ(panel->rootView()->superview(), nullptr);

    // The text stays in the field for the next locked board.
    grid->setnumOfTouchUp(0);
    // No reply has come for board 21, so this tap counts only because the guard has just been put
    // back to 0 by hand.
    tapTile(1);
    EXPECT_EQ(panel->txtPassword()->text(), "bi mat");
}

// What a tile draws, read back from its views.
struct TileParts {
    // The pointers belong to the tile's views and are good only as long as the tile exists. A part
    // the tile does not show stays null.
    const platform::View* lock = nullptr;
    const platform::Label* number = nullptr;
    const platform::Label* stake = nullptr;
    std::vector<const platform::ImageView*> pictures; // the table and the shown seats
    std::vector<const platform::View*> all;
};

TileParts partsOf(const platform::View& tileView, const std::string& number)
{
    TileParts parts;
    for (const auto& part : tileView.subviews()) {
        if (part->isHidden() || dynamic_cast<const platform::Button*>(part.get()))
            continue;
        parts.all.push_back(part.get());
        if (auto* picture = dynamic_cast<const platform::ImageView*>(part.get())) {
            // The lock is an image view like the seats, so its image's name is what tells them
            // apart.
            if (picture->image() && picture->image()->name() == "clock.png")
                parts.lock = picture;
            else
                parts.pictures.push_back(picture);
        }
        // A label showing the board's number is the number, and any other is the stake. The two
        // cannot be confused, since a stake's text ends in "$".
        if (auto* label = dynamic_cast<const platform::Label*>(part.get()))
            (label->text() == number ? parts.number : parts.stake) = label;
    }
    return parts;
}

// On both devices a locked tile shows the lock "clock.png" at (42, 30, 16, 16),
// the stake at (0, 66, 90, 14) and the board number at (1.5, 25.5, 90, 14),
// both texts bold 10, yellow, on no background (the tablet's tile is the
// phone's 1.6 times larger); every text fits its label, and a tile stays in
// its own cell of the grid.
void checkTiles(BoardView& grid, bool tablet);

// The tablet for one test.
struct OnTheTablet {
    // The device kind is global, so the destructor sets it back to the phone even when an ASSERT
    // leaves the test early. It has to be declared before the grid is opened, because the tiles
    // are laid out for the device of that moment.
    OnTheTablet() { platform::Device::setIdiom(platform::Device::Idiom::Pad); }
    ~OnTheTablet() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
    // A copy would set the phone back when it is destroyed, while the test still runs as a tablet.
    OnTheTablet(const OnTheTablet&) = delete;
    OnTheTablet& operator=(const OnTheTablet&) = delete;
};

// The heading is the password question alone. On the phone the panel rises 30
// points above where it stands each time the field starts editing (once for
// the keyboard it is given when shown, once as it is shown), at the window's
// left edge; on the tablet it stands at 200 whatever happens.
TEST_F(BoardViewFlowTest, PasswordPanelRisesAsTheFieldStartsEditing)
{
    openGrid({{21, 1, true, 0}});
    tapTile(0);
    auto panel = grid->passIntoBoard();
    const auto sheet = panel->actionSheetView();
    ASSERT_TRUE(sheet);
    auto heading = driver.outlet<platform::Label>(*panel, "lblTitle");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), Resources::getInstance().textOrEmpty("VURO_passForBoard"));
    // 320 is the height of the phone's window. The panel has already risen twice by the time it is
    // seen, which accounts for the 60 below.
    const double centred = (320 - sheet->frame().size.height) / 2;
    EXPECT_EQ(sheet->frame().origin.x, 0);
    EXPECT_EQ(sheet->frame().origin.y, centred - 60);
    // Once more would take it past the window's top, where it stops.
    for (const double expected : {centred - 90, centred - 120}) {
        // Giving up the focus and taking it again starts one more edit, and so one more rise of
        // 30. With a sheet 120 high, centred is 100: the panel stands at 40, then at 10, then at 0
        // where -20 would be.
        panel->txtPassword()->resignFirstResponder();
        panel->txtPassword()->becomeFirstResponder();
        EXPECT_EQ(sheet->frame().origin.y, std::max(0.0, expected));
    }
}

TEST_F(BoardViewFlowTest, OnTheTabletThePasswordPanelStandsAt200)
{
    const OnTheTablet tablet;
    openGrid({{21, 1, true, 0}});
    tapTile(0);
    auto panel = grid->passIntoBoard();
    const auto sheet = panel->actionSheetView();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->frame().origin, (platform::Point {0, 200}));
    panel->txtPassword()->resignFirstResponder();
    panel->txtPassword()->becomeFirstResponder();
    EXPECT_EQ(sheet->frame().origin, (platform::Point {0, 200}));
}

TEST_F(BoardViewFlowTest, TheLockTheStakeAndTheNumberStandAtTheirPlaces)
{
    // All three are locked, because checkTiles requires a lock on every tile. The stakes cover a
    // short text, a long one that must still fit its label, and 0, for which no stake is drawn.
    openGrid({{12, 1, true, 1000}, {13, 4, true, 1000000}, {14, 0, true, 0}});
    checkTiles(*grid, false);
}

TEST_F(BoardViewFlowTest, TabletTilesAreDrawnForTheTablet)
{
    const OnTheTablet tablet;
    openGrid({{12, 1, true, 1000}, {13, 4, true, 1000000}, {14, 0, true, 0}});
    checkTiles(*grid, true);
}

void checkTiles(BoardView& grid, bool tablet)
{
    const auto tiles = grid.scrollView()->subviews();
    const platform::Size cell = BoardTiles::tileSize(tablet);
    // Half the space between neighbouring tiles: a part may reach that far past its tile's sides
    // without entering the next cell.
    const double halfGap = (BoardTiles::columnStep(tablet) - cell.width) / 2;
    std::size_t checked = 0;
    for (const auto& tileView : tiles) {
        const auto* button = tileView->subviews().empty()
            ? nullptr
            : dynamic_cast<const platform::Button*>(tileView->subviews().back().get());
        if (!button)
            continue;
        const std::size_t index = std::stoul(button->titleLabel().text());
        // The index in the button's title leads to the board record, so each tile is compared with
        // its own board whatever the order of the views.
        const auto& board = grid.listBoard().at(index);
        SCOPED_TRACE("board " + std::to_string(board.boardId()));
        const TileParts parts = partsOf(*tileView, std::to_string(board.boardId()));
        ASSERT_TRUE(parts.lock && parts.number);
        // A stake label exists exactly when the stake is above 0.
        ASSERT_EQ(parts.stake != nullptr, board.money() > 0);
        const double k = tablet ? BoardTiles::kTabletScale : 1;
        const auto place = [k](platform::Rect phone) {
            // Phone values are returned as they are, since rounding would move the number's 1.5
            // and 25.5. On the tablet each value is scaled and rounded on its own: at 1.6, a 42
            // becomes 67.2 and then 67, and a 16 becomes 25.6 and then 26.
            if (k == 1)
                return phone;
            return platform::Rect {std::round(phone.minX() * k), std::round(phone.minY() * k),
                std::round(phone.width() * k), std::round(phone.height() * k)};
        };
        EXPECT_EQ(parts.lock->frame(), place({42, 30, 16, 16}));
        EXPECT_EQ(parts.number->frame(), place({1.5, 25.5, 90, 14}));
        if (parts.stake) {
            EXPECT_EQ(parts.stake->text(), Util::formatNumber(board.money()) + "$");
            EXPECT_EQ(parts.stake->frame(), place({0, 66, 90, 14}));
        }
        for (const auto* label : {parts.number, parts.stake}) {
            if (!label)
                continue;
            EXPECT_LE(label->font().widthOf(label->text()), label->frame().size.width) << label->text();
            EXPECT_EQ(label->font(), platform::Font::boldSystemFont(10 * k)) << label->text();
            EXPECT_EQ(label->textColor(), platform::Color::yellow());
            EXPECT_EQ(label->backgroundColor(), platform::Color::clear());
        }
        for (const auto* part : parts.all) {
            const auto frame = part->frame();
            EXPECT_GE(frame.minX(), -halfGap);
            EXPECT_LE(frame.maxX(), cell.width + halfGap);
            EXPECT_GE(frame.minY(), 0);
            EXPECT_LE(frame.maxY(), cell.height);
        }
        ++checked;
    }
    // Views without a button are skipped in the loop, so this makes sure that every board was
    // checked and that the loop did not pass over them all.
    EXPECT_EQ(checked, grid.listBoard().size());
}

TEST_F(BoardViewFlowTest, EmptyPasswordIsSentAsTyped)
{
    openGrid({{21, 1, true, 0}});
    tapTile(0);
    grid->passIntoBoard()->doOK();
    auto join = joinRequest();
    ASSERT_TRUE(join);
    // An empty password sent by the panel reads as "", whereas a missing one would read as "?".
    EXPECT_EQ(join->password, "");
}

TEST_F(BoardViewFlowTest, PasswordPanelDoesNothingOnceItsGridIsCovered)
{
    openGrid({{21, 1, true, 0}});
    tapTile(0);
    auto panel = grid->passIntoBoard();
    // Another screen now covers the grid, while the panel is still held here and can be confirmed.
    push(ScreenRegistry::make("MoneyView"));

    panel->doOK();
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_JOIN_BOARD));
    EXPECT_TRUE(log.contains("no longer on top"));
}

TEST_F(BoardViewFlowTest, PasswordPanelDoesNothingOnceItsGridIsGone)
{
    openGrid({{21, 1, true, 0}});
    tapTile(0);
    auto panel = grid->passIntoBoard();
    application->navigation()->popViewController(false);
    settle();
    // Popping the screen is not enough, because the test's own pointer would keep the grid alive.
    grid.reset();

    panel->doOK();
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_JOIN_BOARD));
}

TEST_F(BoardViewFlowTest, TwoHundredBoardsSelectTheOneTappedPastTheByteRange)
{
    std::vector<BoardSpec> boards;
    // Ids are signed bytes, so they repeat every 100 and tile 150 gets id 50, the same as tile 50.
    // Only tile 150 is locked, so the password panel appearing shows that the right one was
    // chosen.
    for (int i = 0; i < 200; ++i)
        boards.push_back({static_cast<int8_t>(i % 100), 0, i == 150, 0});
    openGrid(boards);
    // 200 boards at four to a row make 50 rows of 100 points.
    ASSERT_EQ(grid->scrollView()->contentSize().height, 50 * 100);

    tapTile(150);
    // An index kept in a signed byte would stop at 127, so 150 has to come back unchanged.
    EXPECT_EQ(grid->selectedBoardIndex(), std::optional<std::size_t>(150));
    ASSERT_NE(grid->passIntoBoard()->rootView()->superview(), nullptr);
    grid->passIntoBoard()->doOK();
    auto join = joinRequest();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->board, 50);
}

TEST_F(BoardViewFlowTest, PullToRefreshAsksForTheBoardsAgainOnce)
{
    openGrid({{1, 0, false, 0}});
    driver.dragContent(*grid->scrollView(), {0, 120});
    settle(0.1);
    auto request = server.expectRequest(LobbyCommand::CS_BOARD_LIST);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readByte(), kRoom);
    EXPECT_TRUE(grid->reloading());

    // A second pull while the refresh runs asks nothing.
    driver.dragContent(*grid->scrollView(), {0, 120});
    settle(0.1);
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_BOARD_LIST));

    // Two boards instead of one, so that the wait in sendBoards sees the new list arrive. That
    // reply is also what ends the refresh.
    sendBoards({{1, 0, false, 0}, {2, 0, false, 0}});
    EXPECT_FALSE(grid->reloading());
    EXPECT_EQ(grid->refreshHeaderView()->state(), platform::RefreshTableHeaderView::State::Normal);
}

} // namespace
