#pragma once

#include "games/cotuong/rules/GridPoint.h"
#include "platform/ui/Point.h"

// Where the xiangqi grid lies in the board view, whose pictures are drawn for
// these numbers: k is 1 on the phone (320-point board) and 2 on the tablet.
// Grid rows count from the bottom of the local view; the way back from a point
// gives rows counted from the top.
class CCBoardGeometry {
public:
    explicit CCBoardGeometry(int k) : m_k(k) { }

    // The centre of grid point (x, y); columns 0-3 are 32 apart from 36, columns
    // 4-8 from 162 (the step from 3 to 4 is 30).
    platform::Point convertPoint(int x, int y) const;
    // The grid point nearest a point of the view: column and row from the top,
    // not clamped to the grid.
    games::cotuong::GridPoint convertPointToBoard(platform::Point point) const;
    // Taps further than 15 k left of column 0 or right of column 8 are not on the board.
    bool isInHorizontalBand(platform::Point point) const;

    double pieceSize() const { return 34.0 * m_k; }
    double hintSize() const { return 22.0 * m_k; }
    double targetMarkerSize() const { return 30.0 * m_k; }
    double originMarkerSize() const { return 24.0 * m_k; }

private:
    int m_k;
};
