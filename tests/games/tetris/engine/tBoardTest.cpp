/*
 * Checks the board's cell array: its floor, the search for full rows and their removal, garbage
 * rows pushed in from below, and indices out of range. A cell holds 0 when empty, and rowOf()
 * copies a row so that it can be compared whole. Each test starts from a new board.
 */
#include "games/tetris/engine/tBoard.h"

#include <gtest/gtest.h>

#include <array>

namespace games::tetris {
namespace {

using Row = std::array<int32_t, tBoard::kColumns>;

Row rowOf(const tBoard& board, int row)
{
    Row cells{};
    for (int c = 0; c < tBoard::kColumns; ++c)
        cells[c] = board.getValueAtRow(row, c);
    return cells;
}

void fill(tBoard& board, int row, int32_t value)
{
    for (int c = 0; c < tBoard::kColumns; ++c)
        board.setValueAtRow(row, c, value);
}

TEST(tBoardTest, ANewBoardIsEmptyOverItsFloor)
{
    const tBoard board(160, 300);
    for (int r = 0; r < tBoard::kRows; ++r)
        EXPECT_EQ(rowOf(board, r), Row{});
    Row floor;
    floor.fill(-1);
    EXPECT_EQ(rowOf(board, tBoard::kFloorRow), floor);
    // The floor row has no empty cell either, yet it must not be reported as a full row.
    EXPECT_EQ(board.bingoAtRow(), -1);
    EXPECT_EQ(board.boardPosX(), 160);
}

TEST(tBoardTest, FullRowsAreFoundFromTheTopAndRemovedOneByOne)
{
    tBoard board(160, 300);
    fill(board, 18, 3);
    fill(board, 19, 10);
    board.setValueAtRow(17, 2, 5);
    EXPECT_EQ(board.bingoAtRow(), 18);
    // Removing a row moves the rows above it down by one, so the 5 goes from row 17 to 18 while
    // the full row 19 keeps its index. The second removal takes the 5 on to row 19.
    board.handleBingoAtRow(18);
    EXPECT_EQ(board.getValueAtRow(18, 2), 5);
    EXPECT_EQ(board.bingoAtRow(), 19);
    board.handleBingoAtRow(19);
    EXPECT_EQ(board.bingoAtRow(), -1);
    EXPECT_EQ(board.getValueAtRow(19, 2), 5);

    fill(board, 0, 1);
    // Nothing lies above row 0, so its removal just empties it.
    board.handleBingoAtRow(0);
    EXPECT_EQ(rowOf(board, 0), Row{});
}

TEST(tBoardTest, AGarbageRowIsFullOnlyOnceItsHoleIsFilled)
{
    tBoard board(160, 300);
    board.pushOneRowUp(4);
    EXPECT_EQ(rowOf(board, 19), (Row{10, 10, 10, 10, 0, 10, 10, 10, 10, 10}));
    EXPECT_EQ(board.bingoAtRow(), -1);
    board.setValueAtRow(19, 4, 2);
    EXPECT_EQ(board.bingoAtRow(), 19);
}

TEST(tBoardTest, GarbageRowsPushTheStackUpAndTheTopRowIsLost)
{
    tBoard board(160, 300);
    board.setValueAtRow(0, 7, 4);
    board.pushOneRowUp(4);
    board.pushOneRowUp(8);
    EXPECT_EQ(rowOf(board, 18), (Row{10, 10, 10, 10, 0, 10, 10, 10, 10, 10}));
    EXPECT_EQ(rowOf(board, 19), (Row{10, 10, 10, 10, 10, 10, 10, 10, 0, 10}));
    // The 4 was pushed off the top by the first garbage row; it must not wrap round or stay
    // behind.
    EXPECT_EQ(rowOf(board, 0), Row{});
    EXPECT_EQ(board.getValueAtRow(tBoard::kFloorRow, 0), -1);

    // A hole outside the board gives a row without a hole.
    board.pushOneRowUp(12);
    Row full;
    full.fill(10);
    EXPECT_EQ(rowOf(board, 19), full);
    EXPECT_EQ(board.bingoAtRow(), 19);
}

TEST(tBoardTest, CellsOutsideTheArrayAreNeverReadOrWritten)
{
    tBoard board(160, 300);
    board.setValueAtRow(-1, 0, 7);
    board.setValueAtRow(3, 10, 7);
    board.setValueAtRow(21, 3, 7);
    EXPECT_EQ(board.getValueAtRow(-1, 0), 0);
    EXPECT_EQ(board.getValueAtRow(3, -1), 0);
    EXPECT_EQ(board.getValueAtRow(21, 3), 0);
    // Looking at the whole board also catches a write that lands in another row, as column 10 of
    // row 3 would at (4, 0) if the rows lay end to end.
    for (int r = 0; r < tBoard::kRows; ++r)
        EXPECT_EQ(rowOf(board, r), Row{});
    board.handleBingoAtRow(25);
    board.handleBingoAtRow(-2);
}

} // namespace
} // namespace games::tetris
