/*
 * Checks the tetris piece through its public calls: turns, outermost cells, colour and moves.
 * Shapes are compared as sets of occupied cells: cellsOf() reads the grid, and normalised() takes
 * away the offset before two turned shapes are compared. The tests share no state; each builds its
 * blocks from a kind, a row, a column and a colour.
 */
#include "games/tetris/engine/tBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace games::tetris {
namespace {

using Cells = std::set<std::pair<int, int>>;

Cells cellsOf(const tBlock& block)
{
    Cells cells;
    for (int i = 0; i < tBlock::kGrid; ++i) {
        for (int j = 0; j < tBlock::kGrid; ++j) {
            if (block.isOccupied(i, j))
                cells.insert({i, j});
        }
    }
    return cells;
}

// Shifts the cells so that the smallest row and column become 0, leaving only the shape. The start
// value 99 must exceed the coordinates passed in; negative ones, as a turn produces, work too, and
// an empty set stays empty.
Cells normalised(const Cells& cells)
{
    int top = 99, left = 99;
    for (const auto& [r, c] : cells) {
        top = std::min(top, r);
        left = std::min(left, c);
    }
    Cells moved;
    for (const auto& [r, c] : cells)
        moved.insert({r - top, c - left});
    return moved;
}

TEST(tBlockTest, EachRotationIsTheLastTurnedAQuarterClockwise)
{
    for (int8_t kind = 0; kind < tBlock::kKinds; ++kind) {
        SCOPED_TRACE(static_cast<int>(kind));
        const tBlock block(kind, 0, 0, 1);
        EXPECT_EQ(cellsOf(block).size(), 4u);
        // Rows grow downwards: a clockwise quarter turn takes (r, c) to (c, -r).
        Cells turned;
        // The flat I's cells (1, 0) to (1, 3) become (0, -1) to (3, -1), which normalise to (0, 0)
        // to (3, 0).
        for (const auto& [r, c] : cellsOf(block))
            turned.insert({c, -r});
        tBlock next = block;
        next.rotate();
        EXPECT_EQ(normalised(cellsOf(next)), normalised(turned));
        if (block.rotation() == 0) {
            for (int j = 0; j < tBlock::kGrid; ++j)
                EXPECT_FALSE(block.isOccupied(0, j));
        }
    }
}

TEST(tBlockTest, TurnsWrapWithinTheShape)
{
    struct TurnCase {
        int8_t kind;
        int8_t afterRotate;
        int8_t afterRevert;
    };
    // Kinds come in groups of four, one per rotation, and a turn stays in its group: 27 goes on to
    // 24, not 28, and 8 goes back to 11, not 7.
    for (const TurnCase& c : {TurnCase{4, 5, 7}, TurnCase{27, 24, 26}, TurnCase{11, 8, 10}, TurnCase{8, 9, 11},
             TurnCase{0, 1, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        tBlock block(c.kind, 0, 0, 1);
        block.rotate();
        EXPECT_EQ(block.blockKind(), c.afterRotate);
        tBlock back(c.kind, 0, 0, 1);
        back.revertRotate();
        EXPECT_EQ(back.blockKind(), c.afterRevert);
    }
    for (int8_t kind = 0; kind < tBlock::kKinds; ++kind) {
        tBlock block(kind, 0, 0, 3);
        const Cells before = cellsOf(block);
        block.rotate();
        block.revertRotate();
        EXPECT_EQ(block.blockKind(), kind);
        EXPECT_EQ(cellsOf(block), before);
        for (int i = 0; i < 4; ++i)
            block.rotate();
        EXPECT_EQ(block.blockKind(), kind);
    }
}

TEST(tBlockTest, OutermostCellsOfRowsAndColumns)
{
    const tBlock flatI(4, 0, 0, 1);
    // -1 means that the row or column has no occupied cell.
    EXPECT_EQ(flatI.getMaxLeftOfRow(0), -1);
    EXPECT_EQ(flatI.getMaxLeftOfRow(1), 0);
    EXPECT_EQ(flatI.getMaxRightOfRow(1), 3);
    const tBlock uprightI(5, 0, 0, 1);
    EXPECT_EQ(uprightI.getMaxDownOfColumb(1), 3);
    EXPECT_EQ(uprightI.getMaxDownOfColumb(0), -1);
    const tBlock l(13, 0, 0, 1);
    EXPECT_EQ(l.getMaxLeft(), 0);
    EXPECT_EQ(l.getMaxRight(), 1);
}

TEST(tBlockTest, AKindOutsideTheTableLeavesTheGridAsItIs)
{
    tBlock block(5, 0, 0, 2);
    const Cells before = cellsOf(block);
    block.setBlockKind(40);
    // No shape exists for kind 40, so the refill must keep the cells of kind 5.
    block.setBlock();
    EXPECT_EQ(cellsOf(block), before);

    const tBlock empty(-1, 0, 0, 2);
    EXPECT_TRUE(cellsOf(empty).empty());
    // With no cell occupied, left ends up greater than right.
    EXPECT_EQ(empty.getMaxLeft(), 3);
    EXPECT_EQ(empty.getMaxRight(), 0);
    EXPECT_EQ(empty.getValueAtRow(4, 0), 0);
    EXPECT_EQ(empty.getValueAtRow(-1, 2), 0);
}

TEST(tBlockTest, CellsHoldTheColourAndThePieceMovesByWholeCells)
{
    tBlock block(8, -1, 3, 6);
    EXPECT_EQ(block.getValueAtRow(1, 1), 6);
    EXPECT_EQ(block.getValueAtRow(0, 0), 0);
    EXPECT_TRUE(block.isDroping());
    block.drop();
    block.moveLeft();
    block.moveLeft();
    block.moveRight();
    // Row -1 plus one drop is 0; column 3 goes to 1 and back to 2.
    EXPECT_EQ(block.row(), 0);
    EXPECT_EQ(block.column(), 2);
}

} // namespace
} // namespace games::tetris
