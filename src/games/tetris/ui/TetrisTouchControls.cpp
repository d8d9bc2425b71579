/*
 * Measures a finger against two points set when the touch begins: _touchPoint moves up with each
 * step reported, while _oldPoint stays for the drop and tap tests.
 */
#include "games/tetris/ui/TetrisTouchControls.h"

void TetrisTouchControls::touchesBegan(platform::Point location, double now)
{
    _touchPoint = location;
    _oldPoint = location;
    _beginTouchTime = now;
}

TetrisTouchControls::Move TetrisTouchControls::touchesMoved(platform::Point p, double now)
{
    // Down is tested first: a move of 20 right and 20 down gives Down, and its sideways part is
    // not counted again.
    if (p.y - _touchPoint.y > kStep) {
        if (p.y - _oldPoint.y > kDropDistance && now - _beginTouchTime < kQuick)
            return Move::HardDrop;
        _touchPoint = p;
        return Move::Down;
    }
    if (p.x - _touchPoint.x > kStep) {
        _touchPoint = p;
        return Move::Right;
    }
    if (_touchPoint.x - p.x > kStep) {
        _touchPoint = p;
        return Move::Left;
    }
    return Move::None;
}

bool TetrisTouchControls::touchesEnded(platform::Point p, double now) const
{
    const double half = kStep;
    return now - _beginTouchTime < kQuick && p.x >= _oldPoint.x - half && p.x < _oldPoint.x + half
        && p.y >= _oldPoint.y - half && p.y < _oldPoint.y + half;
}
