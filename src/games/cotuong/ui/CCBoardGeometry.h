#pragma once

#include "games/cotuong/rules/GridPoint.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"

// Where the xiangqi grid lies in the board view, whose pictures are drawn for
// these numbers: k is 1 on the phone (a 290 x 320 board) and 2 on the tablet.
// The grid points are 30 k apart with a margin of 25 k all round, so that the
// pieces, 28 k across, keep clear of each other and of the board's frame.
// Grid rows count from the bottom of the local view; the way back from a point
// gives rows counted from the top.
class CCBoardGeometry {
public:
    explicit CCBoardGeometry(int k) : m_k(k) { }

    static constexpr double kPitch = 30;
    static constexpr double kMargin = 25;

    // The board view's size on a device of this k.
    platform::Size boardSize() const { return { m_k * (2 * kMargin + 8 * kPitch), m_k * (2 * kMargin + 9 * kPitch) }; }
    // The centre of grid point (x, y).
    platform::Point convertPoint(int x, int y) const;
    // The grid point nearest a point of the view: column and row from the top,
    // not clamped to the grid.
    games::cotuong::GridPoint convertPointToBoard(platform::Point point) const;
    // Taps further than half a step left of column 0 or right of column 8 are not on the board.
    bool isInHorizontalBand(platform::Point point) const;

    double pieceSize() const { return 28.0 * m_k; }
    double hintSize() const { return 22.0 * m_k; }
    double targetMarkerSize() const { return 30.0 * m_k; }
    double originMarkerSize() const { return 24.0 * m_k; }

private:
    int m_k;
};
