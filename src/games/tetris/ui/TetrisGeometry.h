#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

// Where the falling-block table puts things, in points of its upright 320 x 480
// stage (the same on every device): the board's cells, the preview's small
// cells and the opponent's height gauge.
struct TetrisGeometry {
    static constexpr double kWidth = 320;
    static constexpr double kHeight = 480;
    static constexpr platform::Point kBoardCentre { 160, 300 };
    static constexpr double kCell = 18;
    // The rows of the column right of the well (leave, chat, the lottery).
    static constexpr double kRowTops[] = { 116, 236, 342 };
    // The preview's cells are drawn at 0.8 of a board cell.
    static constexpr double kSmallScale = 0.8;
    // The preview's grid cell (0, 0); its cells follow at the small pitch.
    static constexpr platform::Point kPreviewOrigin { 5, 140 };
    static constexpr platform::Point kGaugeCentre { kBoardCentre.x + 90 + 9, kBoardCentre.y };
    // The rope's centre settles this far below the row of the opponent's height.
    static constexpr double kRopeBelowRow = 195;
    static constexpr double kRopeStep = 0.5;

    // The point of board cell (row, column): its left edge and its top less 2
    // points, as the cell pictures are placed from it.
    static platform::Point convertBoardToPositionAtRow(int row, int column)
    {
        return { kBoardCentre.x - 90 + kCell * column, kBoardCentre.y - 180 + kCell * row };
    }
    // The top-left corner of a cell picture drawn at `point`.
    static platform::Point cellOrigin(platform::Point point) { return { point.x + 2, point.y - 2 }; }
    // The point of the preview's grid cell (i, j). A small cell is drawn from
    // an 18-point frame at the point, scaled about its middle, so it shows 1.8
    // points in from the point.
    static platform::Point previewPoint(int i, int j)
    {
        return { kPreviewOrigin.x + kCell * kSmallScale * j, kPreviewOrigin.y + kCell * kSmallScale * i };
    }
    // The y the rope's centre moves towards for an opponent `height` rows high.
    static double ropeTargetY(int height) { return convertBoardToPositionAtRow(19 - height, 0).y + kRopeBelowRow; }
    // One gauge step from `centreY` towards the target.
    static double ropeStep(double centreY, int height)
    {
        return centreY - kRopeBelowRow < convertBoardToPositionAtRow(19 - height, 0).y ? centreY + kRopeStep
                                                                                        : centreY - kRopeStep;
    }
    // Where `steps` gauge steps take the rope's centre. Once it trembles about
    // its place, the steps left only swing it between the same two points.
    static double ropeAfterSteps(double centreY, int height, int steps)
    {
        for (; steps > 0; --steps) {
            const double next = ropeStep(centreY, height);
            if (ropeStep(next, height) == centreY)
                return steps % 2 == 1 ? next : centreY;
            centreY = next;
        }
        return centreY;
    }
};
