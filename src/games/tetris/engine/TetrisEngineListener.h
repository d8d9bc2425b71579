#pragma once

#include "games/tetris/engine/PlacementReport.h"

#include <string>

namespace games::tetris {

// Where the table screen attaches to the engine: the drawing and effects, the
// sounds, the two score labels and the placement report. Every call comes on the
// main thread; the drawing reads the engine's board and pieces as they are then.
class TetrisEngineListener {
public:
    virtual ~TetrisEngineListener() = default;

    // A game started: the board background, empty picture lists, the gauge.
    virtual void gameDidInit() {}
    // The game ended: every cell picture and the gauge go.
    virtual void gameDidEnd() {}
    // Redraw the settled cells of rows 0..19.
    virtual void drawBoard() {}
    // Redraw the falling piece.
    virtual void drawBlock() {}
    // Shift the falling piece's pictures by whole cells (18 points each).
    virtual void moveBlockPictures(int /*rows*/, int /*columns*/) {}
    virtual void removeAllCellInBlock() {}
    // Draw the ghost, after the old one has been removed.
    virtual void drawDownBlock() {}
    virtual void removeAllCellInBlockDown() {}
    // Draw the preview of the next piece, with its bounce.
    virtual void drawNextBlock() {}
    // The bounce at every lock, which plays the drop sound.
    virtual void effectBouncingView() {}
    // The line-clear effect along a removed row.
    virtual void effectBingo(int /*row*/) {}
    // `steps` steps of the opponent's height gauge, taken at once.
    virtual void drawEnemyHeight(int /*steps*/) {}
    virtual void playTetrisBingo() {}
    virtual void playTetrisRotate() {}
    virtual void setMeMark(const std::string& /*text*/) {}
    virtual void setOwnerMark(const std::string& /*text*/) {}

    virtual void sendBrickToServer(const PlacementReport& report) = 0;
};

} // namespace games::tetris
