/*
 * Checks two halves of placing a bubble by plain geometry: choosing one of several candidate
 * origins against card and name rectangles, and listing the origins round a block.
 */
#include "games/common/ui/BubblePlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const platform::Rect kWindow { 0, 0, 480, 320 };
const platform::Size kBubble { 100, 32 };

struct Case {
    const char* what;
    std::vector<platform::Point> origins;
    BubblePlacement::Obstacles obstacles;
    platform::Rect expected;
};

TEST(BubblePlacementTest, TakesTheFirstFreePlaceElseTheOneHidingTheLeastCard)
{
    const platform::Rect card { 100, 100, 60, 80 };
    const platform::Rect name { 300, 100, 80, 20 };
    // Origins are tried in order, and one past the window's edge is pulled in: { 430, 300 }
    // becomes x 480 - 100 = 380, y 320 - 32 = 288. In the last case the first origin hides 60 x 32
    // = 1920 of the card, the second 20 x 20 = 400, so the second wins.
    const std::vector<Case> cases {
        { "its own place when free", { { 10, 10 }, { 200, 200 } }, { { card }, { name } }, { 10, 10, 100, 32 } },
        { "past a card to the next free place", { { 80, 120 }, { 200, 200 } }, { { card }, {} }, { 200, 200, 100, 32 } },
        { "past a name as well", { { 290, 95 }, { 200, 200 } }, { { card }, { name } }, { 200, 200, 100, 32 } },
        { "inside the window", { { 430, 300 } }, { {}, {} }, { 380, 288, 100, 32 } },
        { "over a name rather than a card", { { 80, 120 }, { 290, 95 } }, { { card }, { name } }, { 290, 95, 100, 32 } },
        { "over the least of a card", { { 80, 120 }, { 140, 160 } }, { { card }, {} }, { 140, 160, 100, 32 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(BubblePlacement::choose(c.origins, kBubble, kWindow, c.obstacles), c.expected) << c.what;
}

TEST(BubblePlacementTest, TheSpotsBesideASeatStartBelowItAndTouchIt)
{
    const platform::Rect block { 200, 40, 100, 40 };
    const auto spots = BubblePlacement::besideBlock(block, kBubble, 4);
    ASSERT_FALSE(spots.empty());
    // The block ends at y 40 + 40 = 80; the gap of 4 gives 84.
    EXPECT_EQ(spots.front(), (platform::Point { 200, 84 }));
    for (const auto& spot : spots) {
        const platform::Rect frame { spot, kBubble };
        EXPECT_FALSE(frame.intersects(block)) << spot.x << "," << spot.y;
        // Grown by 5, one more than the gap, the frame must reach the block.
        EXPECT_TRUE(frame.insetBy(-5, -5).intersects(block)) << spot.x << "," << spot.y;
    }
}

} // namespace
