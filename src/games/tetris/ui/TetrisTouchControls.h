#pragma once

#include "platform/ui/Point.h"

// Reads one finger on the falling-block table as moves: a step of more than a
// cell down moves the piece down a row (or, far enough and fast enough, drops
// it), a step sideways moves it a column, and a short touch that ends near where
// it began turns it.
class TetrisTouchControls {
public:
    enum class Move { None, Left, Right, Down, HardDrop };

    static constexpr double kStep = 18;
    // A hard drop: more than this far below the touch's start, within kQuick.
    static constexpr double kDropDistance = 100;
    static constexpr double kQuick = 1.0;

    // Times are seconds on any one clock.
    void touchesBegan(platform::Point location, double now);
    Move touchesMoved(platform::Point location, double now);
    // Whether the touch was a tap, which turns the piece.
    bool touchesEnded(platform::Point location, double now) const;

    platform::Point touchPoint() const { return _touchPoint; }
    platform::Point oldPoint() const { return _oldPoint; }

private:
    platform::Point _touchPoint;
    platform::Point _oldPoint;
    double _beginTouchTime = 0;
};
