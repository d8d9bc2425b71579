/*
 * Feeds single-finger touches with made-up times to TetrisTouchControls and checks the move each
 * step gives and whether the end counts as a tap. Touches begin at (100, 100) at time 0, so
 * positions and times in the tables are absolute, not strides.
 */
#include "games/tetris/ui/TetrisTouchControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Move = TetrisTouchControls::Move;
using platform::Point;

struct Step {
    Point at;
    double time;
};

struct SwipeCase {
    const char* what;
    std::vector<Step> moves;
    std::vector<Move> expected;
};

// One finger from (100, 100) at time 0, moved through the steps.
std::vector<Move> movesOf(const std::vector<Step>& steps)
{
    TetrisTouchControls controls;
    controls.touchesBegan({ 100, 100 }, 0);
    std::vector<Move> moves;
    for (const auto& step : steps)
        moves.push_back(controls.touchesMoved(step.at, step.time));
    return moves;
}

TEST(TetrisTouchControlsTest, StepsOfMoreThanACellBecomeMoves)
{
    const SwipeCase cases[] = {
        { "down a row per step", { { { 100, 119 }, 0.1 }, { { 100, 138 }, 0.2 }, { { 100, 156 }, 0.3 } },
            { Move::Down, Move::Down, Move::None } },
        { "far and fast drops", { { { 100, 140 }, 0.1 }, { { 100, 180 }, 0.2 }, { { 100, 220 }, 0.3 }, { { 100, 260 }, 0.4 } },
            { Move::Down, Move::Down, Move::HardDrop, Move::HardDrop } },
        { "far but slow moves row by row", { { { 100, 140 }, 0.5 }, { { 100, 180 }, 0.9 }, { { 100, 220 }, 1.0 } },
            { Move::Down, Move::Down, Move::Down } },
        { "sideways", { { { 119, 100 }, 0.1 }, { { 137, 100 }, 0.2 }, { { 100, 100 }, 0.3 }, { { 81, 105 }, 0.4 } },
            { Move::Right, Move::None, Move::Left, Move::Left } },
        { "up does nothing", { { { 100, 40 }, 0.1 }, { { 100, 0 }, 0.2 } }, { Move::None, Move::None } },
        { "down wins over sideways", { { { 130, 130 }, 0.1 } }, { Move::Down } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(movesOf(c.moves), c.expected);
    }
}

// The tap square runs from 82 up to, but not including, 118, and the time has run out by 1.0,
// while 0.9 still passes.
TEST(TetrisTouchControlsTest, ShortTouchEndingNearItsStartIsATap)
{
    struct Case {
        const char* what;
        Point end;
        double time;
        bool tap;
    };
    const Case cases[] = {
        { "in place", { 100, 100 }, 0.2, true },
        { "to the square's left and top edges", { 82, 82 }, 0.9, true },
        { "on its right edge", { 118, 100 }, 0.2, false },
        { "on its bottom edge", { 100, 118 }, 0.2, false },
        { "too late", { 100, 100 }, 1.0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TetrisTouchControls controls;
        controls.touchesBegan({ 100, 100 }, 0);
        EXPECT_EQ(controls.touchesEnded(c.end, c.time), c.tap);
    }
    // A swipe that moved the piece and came back near its start still turns it.
    TetrisTouchControls controls;
    controls.touchesBegan({ 100, 100 }, 0);
    EXPECT_EQ(controls.touchesMoved({ 125, 100 }, 0.2), Move::Right);
    EXPECT_EQ(controls.touchesMoved({ 105, 100 }, 0.4), Move::Left);
    // Only the end counts: 105 is inside the square and 0.5 is in time.
    EXPECT_TRUE(controls.touchesEnded({ 105, 100 }, 0.5));
}

} // namespace
