#pragma once

#include <array>
#include <cstdint>

namespace games::tetris {

// The playing field: 20 play rows of 10 columns, counted from the top, and a floor
// row (20) beneath. A cell holds 0 when empty, 1..7 for a settled piece's colour,
// 10 for a garbage cell and -1 on the floor.
class tBoard {
public:
    static constexpr int kRows = 20;
    static constexpr int kColumns = 10;
    static constexpr int kFloorRow = kRows;
    static constexpr int32_t kFloor = -1;
    static constexpr int32_t kGarbage = 10;

    tBoard(float centreX, float centreY);

    // Empty play rows over the floor.
    void resetBoard();

    static bool contains(int row, int column) { return row >= 0 && row <= kFloorRow && column >= 0 && column < kColumns; }
    // One cell; reads outside the 21 x 10 array answer 0 and writes there do nothing.
    int32_t getValueAtRow(int row, int column) const { return contains(row, column) ? m_cells[row][column] : 0; }
    void setValueAtRow(int row, int column, int32_t value)
    {
        if (contains(row, column))
            m_cells[row][column] = value;
    }

    // The topmost play row whose ten cells are all filled, or -1. A garbage row
    // counts only once its hole is filled.
    int bingoAtRow() const;
    // Removes play row r: the rows above move down one, row 0 becomes empty.
    void handleBingoAtRow(int row);
    // Raises every play row by one (the top row is lost) and adds a garbage row at
    // the bottom with its hole in the given column; a column outside 0..9 gives a
    // row without a hole.
    void pushOneRowUp(int8_t holeColumn);

    // The screen point of the board's centre, for drawing.
    float boardPosX() const { return m_centreX; }
    float boardPosY() const { return m_centreY; }

private:
    using Row = std::array<int32_t, kColumns>;

    std::array<Row, kRows + 1> m_cells{};
    float m_centreX;
    float m_centreY;
};

} // namespace games::tetris
