/*
 * Keeps the settled cells by copying whole rows. Taking out a full row shifts the rows above it
 * down, adding garbage shifts the play rows up, and neither touches the floor row.
 */
#include "games/tetris/engine/tBoard.h"

#include <algorithm>

namespace games::tetris {

tBoard::tBoard(float centreX, float centreY)
    : m_centreX(centreX)
    , m_centreY(centreY)
{
    resetBoard();
}

void tBoard::resetBoard()
{
    for (int row = 0; row < kRows; ++row)
        m_cells[row].fill(0);
    m_cells[kFloorRow].fill(kFloor);
}

int tBoard::bingoAtRow() const
{
    for (int row = 0; row < kRows; ++row) {
        const Row& cells = m_cells[row];
        if (std::none_of(cells.begin(), cells.end(), [](int32_t v) { return v == 0; }))
            return row;
    }
    return -1;
}

void tBoard::handleBingoAtRow(int row)
{
    if (row < 0 || row >= kRows)
        return;
    // Works upwards so that a row is read before it is overwritten: row 3 takes row 2, then 2
    // takes 1.
    for (int r = row; r > 0; --r)
        m_cells[r] = m_cells[r - 1];
    m_cells[0].fill(0);
}

void tBoard::pushOneRowUp(int8_t holeColumn)
{
    for (int r = 0; r < kRows - 1; ++r)
        m_cells[r] = m_cells[r + 1];
    Row& bottom = m_cells[kRows - 1];
    bottom.fill(kGarbage);
    if (holeColumn >= 0 && holeColumn < kColumns)
        bottom[holeColumn] = 0;
}

} // namespace games::tetris
