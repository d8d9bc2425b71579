#pragma once

#include <array>
#include <cstdint>

namespace games::tetris {

// One falling-block piece: its kind (shape x 4 + rotation) drawn as a 4 x 4 grid
// of cells holding its colour, and the board row and column of the grid's top-left
// cell. Cell (i, j) of the grid lies on board row row() + i, column column() + j.
class tBlock {
public:
    static constexpr int kGrid = 4;
    static constexpr int8_t kKinds = 28;
    // The colour of the ghost piece.
    static constexpr int32_t kGhostColor = 9;

    tBlock(int8_t kind, int32_t row, int32_t column, int32_t color);

    int8_t blockKind() const { return m_kind; }
    void setBlockKind(int8_t kind) { m_kind = kind; }
    int8_t shape() const { return static_cast<int8_t>(m_kind / 4); }
    int8_t rotation() const { return static_cast<int8_t>(m_kind % 4); }
    int32_t blockColor() const { return m_color; }
    bool isDroping() const { return m_isDroping; }
    void setIsDroping(bool droping) { m_isDroping = droping; }

    int32_t row() const { return m_row; }
    int32_t column() const { return m_column; }
    void setPos(int32_t row, int32_t column)
    {
        m_row = row;
        m_column = column;
    }

    // Fills the grid with the cells of the current kind; a kind outside 0..27
    // leaves the grid as it is.
    void setBlock();
    // A quarter turn clockwise, and back.
    void rotate();
    void revertRotate();
    void drop() { ++m_row; }
    void moveLeft() { --m_column; }
    void moveRight() { ++m_column; }

    // One grid cell; reads outside the grid answer 0 and writes there do nothing.
    int32_t getValueAtRow(int row, int column) const { return inGrid(row, column) ? m_cells[row][column] : 0; }
    void setValueAtRow(int row, int column, int32_t value)
    {
        if (inGrid(row, column))
            m_cells[row][column] = value;
    }
    bool isOccupied(int row, int column) const { return getValueAtRow(row, column) > 0; }

    // Grid columns and rows of the outermost occupied cells; -1 for an empty line.
    int32_t getMaxLeftOfRow(int row) const;
    int32_t getMaxRightOfRow(int row) const;
    int32_t getMaxDownOfColumb(int column) const;
    // The smallest occupied column (3 when there is none) and the largest (0).
    int32_t getMaxLeft() const;
    int32_t getMaxRight() const;

private:
    static bool inGrid(int row, int column) { return row >= 0 && row < kGrid && column >= 0 && column < kGrid; }

    using Grid = std::array<std::array<int32_t, kGrid>, kGrid>;

    int8_t m_kind;
    int32_t m_color;
    bool m_isDroping = true;
    int32_t m_row;
    int32_t m_column;
    Grid m_cells{};
};

} // namespace games::tetris
