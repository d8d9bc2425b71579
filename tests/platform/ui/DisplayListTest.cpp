/*
 * Checks the flat list that DisplayList::build makes from a window's tree of views: which views
 * are listed, in what order, and with what window corners, opacity, depth and clip. Both tests
 * hang their views under the fixture's 480 x 320 window; the second builds the list halfway
 * through an animation.
 */
#include "platform/ui/DisplayList.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::MainLoopTest;

namespace {

class DisplayListTest : public MainLoopTest {
protected:
    std::shared_ptr<Window> window = std::make_shared<Window>(Size{480, 320});
};

// Corners come out of floating-point transforms, so they are compared with a small tolerance.
void expectNear(Point a, Point b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST_F(DisplayListTest, ItemsComeBackToFrontWithWindowCornersAndOpacity)
{
    auto table = std::make_shared<View>(Rect{40, 20, 200, 100});
    table->setAlpha(0.5);
    auto card = std::make_shared<View>(Rect{10, 10, 20, 30});
    card->setTransform(AffineTransform::scale(2, 2));
    auto hidden = std::make_shared<View>(Rect{0, 0, 5, 5});
    hidden->setHidden(true);
    hidden->addSubview(std::make_shared<View>());
    window->addSubview(table);
    table->addSubview(card);
    table->addSubview(hidden);

    const auto items = DisplayList::build(*window);
    ASSERT_EQ(items.size(), 3u); // window, table, card; the hidden view and its subview are left out
    EXPECT_EQ(items[1].view, table.get());
    EXPECT_EQ(items[2].view, card.get());
    // The card sets no opacity of its own; the 0.5 comes down from the table.
    EXPECT_DOUBLE_EQ(items[2].alpha, 0.5);
    EXPECT_EQ(items[2].depth, 2);
    // The card (centre 20,25 in the table, so 60,45 in the window) doubled about its centre.
    expectNear(items[2].corners[0], {40, 15});
    // Doubled, the card is 40 x 60, so it reaches 20 and 30 to either side of (60, 45).
    expectNear(items[2].corners[2], {80, 75});
}

TEST_F(DisplayListTest, MovingViewIsListedWhereItIsShownAndClipsNarrowDown)
{
    auto board = std::make_shared<View>(Rect{100, 100, 50, 50});
    board->setClipsToBounds(true);
    auto piece = std::make_shared<View>(Rect{0, 0, 10, 10});
    window->addSubview(board);
    board->addSubview(piece);
    AnimationOptions linear;
    linear.curve = AnimationCurve::Linear;
    // The centre goes from (5, 5) to (45, 5). The linear curve makes half the time half the way.
    View::animateWithDuration(1.0, linear, [&] { piece->setCenter({45, 5}); });
    advance(0.5);
    const auto items = DisplayList::build(*window);
    ASSERT_EQ(items.size(), 3u);
    expectNear(items[2].corners[0], {120, 100}); // halfway from x 0 to x 40, in the board at 100
    ASSERT_TRUE(items[2].clip);
    EXPECT_EQ(*items[2].clip, (Rect{100, 100, 50, 50}));
}

} // namespace
