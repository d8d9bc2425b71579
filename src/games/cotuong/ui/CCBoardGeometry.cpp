/*
 * Maps grid points to view points and back at the scale m_k, and tells whether a point lies level
 * with the columns.
 */
#include "games/cotuong/ui/CCBoardGeometry.h"

#include <cmath>

platform::Point CCBoardGeometry::convertPoint(int x, int y) const
{
    return { m_k * (kMargin + kPitch * x), m_k * (kMargin + kPitch * (9 - y)) };
}

games::cotuong::GridPoint CCBoardGeometry::convertPointToBoard(platform::Point point) const
{
    // Floor after adding a half rounds to the nearest column even left of the grid: at k 1, x = 5
    // gives -1, where a bare cast would give 0.
    const double column = std::floor((point.x - kMargin * m_k) / (kPitch * m_k) + 0.5);
    const double row = std::floor((point.y - kMargin * m_k) / (kPitch * m_k) + 0.5);
    return { static_cast<int>(column), static_cast<int>(row) };
}

bool CCBoardGeometry::isInHorizontalBand(platform::Point point) const
{
    const double band = kPitch / 2 * m_k;
    return point.x >= convertPoint(0, 0).x - band && point.x <= convertPoint(8, 0).x + band;
}
