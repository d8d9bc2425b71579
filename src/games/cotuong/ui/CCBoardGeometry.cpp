#include "games/cotuong/ui/CCBoardGeometry.h"

#include <cmath>

platform::Point CCBoardGeometry::convertPoint(int x, int y) const
{
    const int horizontal = m_k * (32 * x + (x <= 3 ? 36 : 34));
    const int vertical = m_k * (32 * (9 - y) + 16);
    return { static_cast<double>(horizontal), static_cast<double>(vertical) };
}

games::cotuong::GridPoint CCBoardGeometry::convertPointToBoard(platform::Point point) const
{
    const double column = std::floor((point.x - 35.0 * m_k) / (32.0 * m_k) + 0.5);
    const double row = std::floor((point.y - 15.0 * m_k) / (32.0 * m_k) + 0.5);
    return { static_cast<int>(column), static_cast<int>(row) };
}

bool CCBoardGeometry::isInHorizontalBand(platform::Point point) const
{
    const double band = 15.0 * m_k;
    return point.x >= convertPoint(0, 0).x - band && point.x <= convertPoint(8, 0).x + band;
}
