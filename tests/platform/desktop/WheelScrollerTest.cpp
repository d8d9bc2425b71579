/*
 * Sends wheel turns at chosen screen points and checks which ScrollView reports having moved and
 * where its content ends up. The fixture nests a sideways strip in a tall page and puts a plain
 * view below it, so the point alone decides which views are candidates. Offsets carry over between
 * calls within a test, so the order of the calls matters.
 */
#include "platform/desktop/WheelScroller.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class WheelScrollerTest : public testing_support::MainLoopTest {
protected:
    WheelScrollerTest()
    {
        page->setContentSize({480, 1000});
        window.addSubview(page);
        // A strip inside the page that only scrolls sideways.
        strip->setContentSize({1000, 50});
        page->addSubview(strip);
        window.addSubview(std::make_shared<View>(Rect{0, 300, 480, 20}));
    }

    Window window{{480, 320}};
    std::shared_ptr<ScrollView> page = std::make_shared<ScrollView>(Rect{0, 0, 480, 300});
    std::shared_ptr<ScrollView> strip = std::make_shared<ScrollView>(Rect{0, 100, 480, 50});
    WheelScroller wheel{window};
};

} // namespace

TEST_F(WheelScrollerTest, TurningTowardsTheUserMovesTheContentUpAndStopsAtTheEdges)
{
    EXPECT_EQ(wheel.scroll({10, 10}, {0, -1}), page.get());
    // One unit of wheel is 40 points, and a negative y raises the offset.
    EXPECT_EQ(page->contentOffset(), (Point{0, 40}));
    EXPECT_EQ(wheel.scroll({10, 10}, {0, 2}), page.get());
    EXPECT_EQ(page->contentOffset(), (Point{0, 0})) << "not past the top";
    EXPECT_EQ(wheel.scroll({10, 10}, {0, 1}), nullptr) << "already at the top";
    wheel.scroll({10, 10}, {0, -100});
    EXPECT_EQ(page->contentOffset(), (Point{0, 700})) << "the bottom: 1000 - 300";
}

TEST_F(WheelScrollerTest, AnInnerScrollViewThatCannotMoveThatWayPassesToTheOuterOne)
{
    // y 120 lies on the strip (100..150), whose content is as tall as its frame, so only the page
    // can move vertically.
    EXPECT_EQ(wheel.scroll({10, 120}, {0, -1}), page.get());
    EXPECT_EQ(strip->contentOffset(), (Point{0, 0}));
    // The page moved by 40, so the strip is now at y 60..110 on screen.
    EXPECT_EQ(wheel.scroll({10, 80}, {1, 0}), strip.get());
    EXPECT_EQ(strip->contentOffset(), (Point{40, 0}));
}

TEST_F(WheelScrollerTest, NothingMovesOutsideAScrollViewOrWhenScrollingIsOff)
{
    EXPECT_EQ(wheel.scroll({10, 310}, {0, -1}), nullptr);
    page->setScrollEnabled(false);
    EXPECT_EQ(wheel.scroll({10, 10}, {0, -1}), nullptr);
    EXPECT_EQ(page->contentOffset(), (Point{0, 0}));
}
