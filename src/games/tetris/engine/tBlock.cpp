/*
 * Turns a piece's kind into the occupied cells of its 4 x 4 grid and finds the outer edges of
 * those cells. The kind alone decides which cells are filled: a turn changes the kind within its
 * shape's group of four and then fills the grid afresh. A turn leaves the row and column alone, so
 * whether the turned piece still fits is for the caller to test.
 */
#include "games/tetris/engine/tBlock.h"

namespace games::tetris {

namespace {

struct Cell {
    int8_t row;
    int8_t column;
};

// The four occupied cells of each kind. Rotation r + 1 is rotation r turned a
// quarter clockwise as seen on the screen; rotation 0 always leaves row 0 empty.
constexpr std::array<std::array<Cell, 4>, tBlock::kKinds> kShapes{{
    // O
    {{{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
    {{{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
    {{{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
    {{{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
    // I
    {{{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
    {{{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
    // T
    {{{1, 0}, {1, 1}, {1, 2}, {2, 1}}},
    {{{0, 1}, {1, 0}, {1, 1}, {2, 1}}},
    {{{0, 1}, {1, 0}, {1, 1}, {1, 2}}},
    {{{0, 1}, {1, 1}, {1, 2}, {2, 1}}},
    // L
    {{{1, 0}, {1, 1}, {1, 2}, {2, 0}}},
    {{{1, 0}, {1, 1}, {2, 1}, {3, 1}}},
    {{{1, 2}, {2, 0}, {2, 1}, {2, 2}}},
    {{{1, 0}, {2, 0}, {3, 0}, {3, 1}}},
    // J
    {{{1, 0}, {1, 1}, {1, 2}, {2, 2}}},
    {{{1, 1}, {2, 1}, {3, 0}, {3, 1}}},
    {{{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
    {{{1, 0}, {1, 1}, {2, 0}, {3, 0}}},
    // Z
    {{{1, 0}, {1, 1}, {2, 1}, {2, 2}}},
    {{{1, 1}, {2, 0}, {2, 1}, {3, 0}}},
    {{{1, 0}, {1, 1}, {2, 1}, {2, 2}}},
    {{{1, 1}, {2, 0}, {2, 1}, {3, 0}}},
    // S
    {{{1, 1}, {1, 2}, {2, 0}, {2, 1}}},
    {{{1, 0}, {2, 0}, {2, 1}, {3, 1}}},
    {{{1, 1}, {1, 2}, {2, 0}, {2, 1}}},
    {{{1, 0}, {2, 0}, {2, 1}, {3, 1}}},
}};

} // namespace

tBlock::tBlock(int8_t kind, int32_t row, int32_t column, int32_t color)
    : m_kind(kind)
    , m_color(color)
    , m_row(row)
    , m_column(column)
{
    setBlock();
}

void tBlock::setBlock()
{
    if (m_kind < 0 || m_kind >= kKinds)
        return;
    // Without the clearing, the cells of the previous rotation would stay beside the new ones.
    m_cells = {};
    for (const Cell& cell : kShapes[m_kind])
        m_cells[cell.row][cell.column] = m_color;
}

// Kind 7, the last rotation of its shape, goes to 8 and is brought back to 4.
void tBlock::rotate()
{
    ++m_kind;
    if (m_kind % 4 == 0)
        m_kind = static_cast<int8_t>(m_kind - 4);
    setBlock();
}

// Kind 4 goes to 3, the last rotation of another shape, and is brought up to 7. Kind 0 passes
// through -1 to 3.
void tBlock::revertRotate()
{
    --m_kind;
    if ((m_kind + 1) % 4 == 0)
        m_kind = static_cast<int8_t>(m_kind + 4);
    setBlock();
}

int32_t tBlock::getMaxLeftOfRow(int row) const
{
    for (int column = 0; column < kGrid; ++column) {
        if (isOccupied(row, column))
            return column;
    }
    return -1;
}

int32_t tBlock::getMaxRightOfRow(int row) const
{
    for (int column = kGrid - 1; column >= 0; --column) {
        if (isOccupied(row, column))
            return column;
    }
    return -1;
}

int32_t tBlock::getMaxDownOfColumb(int column) const
{
    for (int row = kGrid - 1; row >= 0; --row) {
        if (isOccupied(row, column))
            return row;
    }
    return -1;
}

int32_t tBlock::getMaxLeft() const
{
    int32_t left = kGrid - 1;
    for (int row = 0; row < kGrid; ++row) {
        const int32_t c = getMaxLeftOfRow(row);
        // An empty row answers -1, which would otherwise pass for the leftmost column.
        if (c >= 0 && c < left)
            left = c;
    }
    return left;
}

int32_t tBlock::getMaxRight() const
{
    int32_t right = 0;
    for (int row = 0; row < kGrid; ++row) {
        // An empty row's -1 is below the starting 0, so it needs no test of its own.
        if (getMaxRightOfRow(row) > right)
            right = getMaxRightOfRow(row);
    }
    return right;
}

} // namespace games::tetris
