#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class ImageView;
}

// One cell of the Caro board: empty, or holding an X (value 0) or O (value 1).
class CaroCell {
public:
    CaroCell() = default;
    CaroCell(int32_t x, int32_t y) : m_x(x), m_y(y) { }

    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    int32_t status() const { return m_status; }
    void setStatus(int32_t status) { m_status = status; }
    int32_t cellValue() const { return m_cellValue; }
    void setCellValue(int32_t value) { m_cellValue = value; }

    // Frames a stone view as a square of 3W - 18 centred on the cell (it then
    // shrinks to a third) and returns it.
    const std::shared_ptr<platform::ImageView>& getImageInCellWithImage(const std::shared_ptr<platform::ImageView>& view) const;

    // The cell width W of the board made last, in drawing-view points.
    static int32_t realCellWidth() { return s_realCellWidth; }
    static void setRealCellWidth(int32_t width) { s_realCellWidth = width; }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_status = 0;
    int32_t m_cellValue = 0;

    static inline int32_t s_realCellWidth = 28;
};
