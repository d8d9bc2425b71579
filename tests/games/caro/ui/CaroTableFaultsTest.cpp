#include "CaroTableTest.h"

#include "support/LogCapture.h"

namespace {

class CaroTableFaultsTest : public CaroTableTest { };

// A tap sends a move only while a game runs and it is the user's turn: not
// before the start, not in the opponent's turn, not on a taken cell, and not
// after the game has ended, when the finished board is still on show.
TEST_F(CaroTableFaultsTest, TapsSendMovesOnlyInTheUsersTurnOfARunningGame)
{
    joinTable(/*annaOwns=*/false);
    tapCell(2, 2);
    EXPECT_TRUE(noMoveSent()) << "before the start";

    startGame(kAnna);
    tapCell(5, 5);
    EXPECT_TRUE(noMoveSent()) << "in the opponent's turn";
    reportMove(kAnna, 5, 5, kMe);
    tapCell(5, 5);
    EXPECT_TRUE(noMoveSent()) << "on a taken cell";
    tapCell(6, 5);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, 6, 5 }));

    // Anna resigns while it is the user's turn: the game is over.
    ReplyBytes resign(C::SC_WANT_LOSE);
    resign.byte(kRoom).byte(kBoard).int32(kAnna);
    deliverUntil(resign, [&] { return !table->isInBoard(); });
    EXPECT_EQ(table->board()->totalMovedCells(), 1);
    tapCell(7, 5);
    EXPECT_TRUE(noMoveSent()) << "after the end";
}

// A move or a winning move that comes once the game is over (here after
// "continue" emptied the board) has no game to go into: nothing is placed,
// the turn and the table's state stay as they are.
TEST_F(CaroTableFaultsTest, MovesAfterTheGameAreIgnored)
{
    joinTable(/*annaOwns=*/false);
    startGame(kAnna);
    reportMove(kAnna, 5, 5, kMe);
    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    driver.tap(*table->btnStart());
    const std::string title = startTitle();
    const int32_t placed = table->board()->totalMovedCells();

    deliverThenProbe(move(kAnna, 6, 6, kMe));
    deliverThenProbe(moveAndWin(kAnna, 7, 7, 7, 3));
    EXPECT_TRUE(log.contains("while no game runs; ignored"));
    EXPECT_EQ(stoneName(6, 6), "");
    EXPECT_EQ(stoneName(7, 7), "");
    EXPECT_EQ(table->board()->totalMovedCells(), placed);
    EXPECT_EQ(table->turn(), -1);
    EXPECT_EQ(startTitle(), title);
    EXPECT_EQ(driver.visibleAlert(), nullptr);
}

// The seat byte of a player who joins indexes the table's players: a seat
// outside them is logged and changes nothing.
TEST_F(CaroTableFaultsTest, AJoinAtASeatOutsideTheTableIsDropped)
{
    joinTable(/*annaOwns=*/false);
    deliverThenProbe(ReplyBytes(C::SC_SOMEONE_LEAVEBOARD).int32(kAnna).int32(kMe), "left");
    ASSERT_EQ(table->players().size(), 2u);
    const struct {
        int8_t seat;
        const char* why;
    } cases[] = { { 2, "past the end" }, { 100, "far past the end" }, { -1, "negative" } };
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        ReplyBytes join(C::SC_SOMEONE_JOINBOARD);
        join.byte(c.seat).int32(30).utf("Tuan").int64(7000).int16(2).int32(450);
        deliverThenProbe(join, c.why);
        EXPECT_TRUE(log.contains("join at seat " + std::to_string(c.seat))) << c.why;
        EXPECT_EQ(table->getPlayerWithID(30), nullptr) << c.why;
        EXPECT_EQ(table->players().size(), 2u) << c.why;
    }
    // The seat the server names inside the table takes the player.
    ReplyBytes join(C::SC_SOMEONE_JOINBOARD);
    join.byte(0).int32(30).utf("Tuan").int64(7000).int16(2).int32(450);
    deliverThenProbe(join, "seated");
    EXPECT_NE(table->getPlayerWithID(30), nullptr);
    EXPECT_EQ(table->lblName(2)->text(), "Tuan");
}

// A move to a cell off the 20 x 20 board is logged and dropped: no stone, the
// turn and the clock stay. A winning move off the board still ends the game,
// without a stone or a line.
TEST_F(CaroTableFaultsTest, AMoveOffTheBoardIsDropped)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    const struct {
        int8_t x, y;
    } cells[] = { { 20, 0 }, { 0, 20 }, { -1, 5 }, { 5, -128 }, { 127, 127 } };
    for (const auto& cell : cells) {
        testing_support::LogCapture log;
        const std::string where = std::to_string(cell.x) + ", " + std::to_string(cell.y);
        deliverThenProbe(move(kMe, cell.x, cell.y, kAnna), where);
        EXPECT_TRUE(log.contains("(" + where + "), off the board")) << where;
        EXPECT_EQ(table->turn(), kMe) << where;
        EXPECT_EQ(table->board()->totalMovedCells(), 0) << where;
    }
    // The cells at the edges are on the board.
    reportMove(kMe, 19, 0, kAnna);
    reportMove(kAnna, 0, 19, kMe);
    EXPECT_NE(table->board()->stoneAt(19, 0), nullptr);
    EXPECT_NE(table->board()->stoneAt(0, 19), nullptr);

    testing_support::LogCapture log;
    deliverUntil(moveAndWin(kMe, 3, 3, 3, 20), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(log.contains("off the board"));
    EXPECT_EQ(table->board()->totalMovedCells(), 2);
    EXPECT_EQ(table->board()->winPoint1().x, -1);
}

// A move naming another table is dropped, but the winning move is applied
// whatever room and board it names: the server's verdict ends the game here.
TEST_F(CaroTableFaultsTest, AWinningMoveNamingAnotherTableStillEndsTheGame)
{
    const struct {
        int8_t room, board;
    } others[] = { { kRoom, kBoard + 1 }, { kRoom + 1, kBoard }, { -kRoom, -kBoard } };
    joinTable(/*annaOwns=*/false);
    for (const auto& other : others) {
        const std::string probe = std::to_string(other.room) + "/" + std::to_string(other.board);
        startGame(kMe);
        deliverThenProbe(move(kMe, 4, 4, kAnna, other.room, other.board), probe + " move");
        EXPECT_EQ(table->turn(), kMe) << probe;
        EXPECT_EQ(table->board()->totalMovedCells(), 0) << probe;

        deliverUntil(moveAndWin(kAnna, 4, 4, 4, 8, other.room, other.board), [&] { return !table->isInBoard(); });
        EXPECT_FALSE(table->isInBoard()) << probe;
        EXPECT_NE(table->board()->stoneAt(4, 4), nullptr) << probe;
        EXPECT_EQ(table->board()->totalMovedCells(), 1) << probe;
    }
}

// A game's result changes both players' money, and the seats show the new
// amounts at once, though Caro keeps the players' readiness after a game.
TEST_F(CaroTableFaultsTest, TheSeatsShowTheMoneyAGamesResultLeaves)
{
    const auto zel = [&](int64_t amount) { return Util::formatNumber(amount) + " " + text("VURO_zel"); };
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    tapCell(9, 13);
    deliverUntil(moveAndWin(kMe, 9, 13, 9, 9), [&] { return !table->isInBoard(); });
    EXPECT_EQ(table->lblMoney(0)->text(), zel(kMoney));

    ReplyBytes result(C::SC_GAME_RESULT);
    result.byte(1).int32(kMe).int32(30).int32(100).byte(-1).int32(kAnna).int32(-30).int32(-100);
    deliverUntil(result, [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_EQ(UIController::myInfo()->money(), kMoney + 100);
    EXPECT_EQ(table->lblMoney(0)->text(), zel(kMoney + 100));
    EXPECT_EQ(table->lblMoney(2)->text(), zel(9000 - 100));
}

} // namespace
