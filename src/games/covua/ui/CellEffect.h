#pragma once

#include "platform/ui/ImageView.h"

#include <cstdint>

class CoVuaGeometry;

// The mark on a square the selected piece may go to.
class CellEffect : public platform::ImageView {
public:
    CellEffect(int32_t row, int32_t column, const CoVuaGeometry& geometry);

    std::string_view className() const override { return "CellEffect"; }

    int32_t getX() const { return m_X; }
    int32_t getY() const { return m_Y; }

private:
    int32_t m_X;
    int32_t m_Y;
};
