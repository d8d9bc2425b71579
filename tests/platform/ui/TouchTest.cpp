/*
 * Sends simulated fingers through a window and checks which view, control, gesture recogniser or
 * screen ends up with each touch. The fixture shows a TouchScreen, and tests add views to its root
 * view; touches that no view handles travel up to the screen, which logs them as text. Taps and
 * drags come from UiDriver, and tests move its clock on by hand wherever the time between taps
 * decides the result.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/ViewController.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testing_support::MainLoopTest;
using testing_support::UiDriver;

namespace {

// A screen that writes down the touches its plain views pass up to it.
class TouchScreen : public ViewController {
public:
    // One entry for each call, in order of arrival, written like "began@110,120".
    std::vector<std::string> seen;

    void touchesBegan(const Touches& touches, const Event&) override { note("began", touches); }
    void touchesMoved(const Touches& touches, const Event&) override { note("moved", touches); }
    void touchesEnded(const Touches& touches, const Event&) override { note("ended", touches); }
    void touchesCancelled(const Touches& touches, const Event&) override { note("cancelled", touches); }

private:
    // Only the first touch of the set is logged, so a two-finger event still adds one entry. The
    // set must not be empty, and coordinates lose their fractions.
    void note(const char* phase, const Touches& touches)
    {
        const Point p = touches.front()->locationInView(&view());
        seen.push_back(std::string(phase) + "@" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
};

class TouchTest : public MainLoopTest {
protected:
    TouchTest()
    {
        screen = std::make_shared<TouchScreen>();
        ui.show(screen);
    }

    // Each view goes on top of those added earlier, so the order of calls in a test decides which
    // view covers which.
    template <class T>
    std::shared_ptr<T> add(const Rect& frame)
    {
        auto v = std::make_shared<T>(frame);
        screen->view().addSubview(v);
        return v;
    }

    UiDriver ui;
    std::shared_ptr<TouchScreen> screen;
};

TEST_F(TouchTest, HitTestingSkipsViewsThatTakeNoTouches)
{
    // All the views share one frame and this one lies lowest, so it is found only if every view
    // above it is skipped.
    auto back = add<View>({0, 0, 100, 100});
    auto hidden = add<View>({0, 0, 100, 100});
    hidden->setHidden(true);
    auto clear = add<View>({0, 0, 100, 100});
    clear->setAlpha(0);
    auto inert = add<View>({0, 0, 100, 100});
    inert->setUserInteractionEnabled(false);
    auto picture = add<ImageView>({0, 0, 100, 100});
    auto label = add<Label>({0, 0, 100, 100});
    auto disabled = add<Button>({0, 0, 100, 100});
    disabled->setEnabled(false);
    EXPECT_EQ(ui.window().hitTest({50, 50}), back.get());

    // A subview outside its superview's bounds is not reached.
    auto outside = std::make_shared<View>(Rect{150, 0, 20, 20});
    // The point (155, 5) lies inside the subview but beyond its superview's right edge at 100, so
    // the search never goes down into it.
    back->addSubview(outside);
    EXPECT_EQ(ui.window().hitTest({155, 5}), &screen->view());

    // A non-interactive view's subviews are out of reach too.
    auto inner = std::make_shared<Button>(Rect{0, 0, 10, 10});
    inert->addSubview(inner);
    EXPECT_EQ(ui.window().hitTest({5, 5}), back.get());
}

TEST_F(TouchTest, HitTestingUsesTheTransformedFrameAndZOrder)
{
    auto low = add<View>({100, 100, 40, 40});
    auto high = add<View>({120, 100, 40, 40});
    EXPECT_EQ(ui.window().hitTest({130, 120}), high.get());
    // Scaling is about the centre at 120: half of 40 times 1.2 is 24, which gives 96 to 144. The
    // point at 97 is therefore inside only if the transform is counted.
    low->setTransform(AffineTransform::scale(1.2, 1.2)); // now 96..144
    EXPECT_EQ(ui.window().hitTest({97, 120}), low.get());
    screen->view().bringSubviewToFront(*low);
    EXPECT_EQ(ui.window().hitTest({130, 120}), low.get());
}

TEST_F(TouchTest, TouchesOnPlainViewsReachTheScreenInItsCoordinates)
{
    auto card = add<ImageView>({100, 100, 40, 60});
    card->setUserInteractionEnabled(true); // a card that takes touches but does not handle them
    ui.press({110, 120});
    // This point is outside the card, which ends at x = 140, yet the touch stays with the view it
    // began on and still reaches the screen.
    ui.moveTo({200, 150});
    ui.release({210, 150});
    EXPECT_EQ(screen->seen, (std::vector<std::string>{"began@110,120", "moved@200,150", "ended@210,150"}));
    ui.press({5, 5});
    ui.cancelTouch();
    EXPECT_EQ(screen->seen.back(), "cancelled@5,5");
}

TEST_F(TouchTest, ButtonSendsTouchDownAndUpInsideOrOutside)
{
    auto button = add<Button>({10, 10, 100, 40});
    std::vector<std::string> events;
    // The label is captured by value because the returned handler outlives this parameter; the
    // event list is captured by reference so all three handlers write to the same one.
    auto note = [&](const char* what) { return [&events, what](Control&) { events.push_back(what); }; };
    button->addTarget(this, "down", note("down"), ControlEvent::TouchDown);
    button->addTarget(this, "inside", note("inside"), ControlEvent::TouchUpInside);
    button->addTarget(this, "outside", note("outside"), ControlEvent::TouchUpOutside);
    EXPECT_TRUE(ui.tap(*button));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "inside"}));
    events.clear();
    // The finger goes down inside the button and lifts far outside it, so the press ends as
    // "outside" and the highlight must be cleared as well.
    ui.drag({20, 20}, {300, 200});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "outside"}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(TouchTest, TwoButtonsPressedAtOnceBothFire)
{
    int taps = 0;
    auto left = add<Button>({0, 0, 50, 50});
    auto right = add<Button>({100, 0, 50, 50});
    for (auto* b : {left.get(), right.get()})
        b->addTarget(this, "tile", [&](Control&) { ++taps; }, ControlEvent::TouchUpInside);
    // Each finger lands on its own button, so neither press may block or cancel the other.
    ui.tapWithTwoFingers({25, 25}, {125, 25});
    EXPECT_EQ(taps, 2);
}

TEST_F(TouchTest, TargetsCanBeRemovedAndAGoneTargetIsNeverCalled)
{
    auto menu = add<Button>({0, 0, 50, 50});
    int shown = 0;
    {
        // This scope owns the controller. The button must not keep its target alive, or the tap
        // after the scope would raise the count to 2.
        auto lobby = std::make_shared<ViewController>();
        menu->addTarget(*lobby, "showMenu", [&](Control&) { ++shown; }, ControlEvent::TouchUpInside);
        ui.tap(*menu);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(menu->actionsForTarget(lobby.get(), ControlEvent::TouchUpInside),
            (std::vector<std::string>{"showMenu"}));
    }
    ui.tap(*menu); // the screen is gone: its action is skipped
    EXPECT_EQ(shown, 1);

    int other = 0;
    menu->addTarget(this, "showMenu", [&](Control&) { ++other; }, ControlEvent::TouchUpInside);
    // Removal names the same target, action and event that were used to add it.
    menu->removeTarget(this, "showMenu", ControlEvent::TouchUpInside);
    ui.tap(*menu);
    EXPECT_EQ(other, 0);
    // The departed controller's action was registered for this event too, so a target that is gone
    // must not keep the bit set.
    EXPECT_EQ(menu->allControlEvents() & ControlEvent::TouchUpInside, 0u);
}

TEST_F(TouchTest, TapOnACoveredButtonIsReportedAndReachesTheCover)
{
    auto button = add<Button>({0, 0, 50, 50});
    int fired = 0;
    button->addTarget(this, "x", [&](Control&) { ++fired; }, ControlEvent::TouchUpInside);
    add<View>({0, 0, 100, 100});
    // The driver itself reports a test failure when something covers the button. The macro
    // captures that failure and passes only if its message contains this phrase.
    EXPECT_NONFATAL_FAILURE(ui.tap(*button), "is not what a tap");
    EXPECT_EQ(fired, 0);
}

TEST_F(TouchTest, DoubleTapAndTwoFingerTapRecognisers)
{
    auto board = add<View>({0, 0, 300, 300});
    int zoomIn = 0, zoomOut = 0;
    auto doubleTap = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++zoomIn; });
    doubleTap->setNumberOfTapsRequired(2);
    auto twoFingers = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++zoomOut; });
    twoFingers->setNumberOfTouchesRequired(2);
    board->addGestureRecognizer(doubleTap);
    board->addGestureRecognizer(twoFingers);

    ui.tapAt({50, 50});
    EXPECT_EQ(zoomIn, 0);
    ui.advance(0.1);
    // Two points away and 0.1 seconds later is near and soon enough to count as the second tap.
    ui.tapAt({52, 50});
    EXPECT_EQ(zoomIn, 1);

    // Too slow: two single taps.
    ui.tapAt({50, 50});
    ui.advance(0.5);
    ui.tapAt({50, 50});
    EXPECT_EQ(zoomIn, 1);
    // Lets the last tap grow too old to pair with the first tap of the next case.
    ui.advance(1);

    // Quick but on two places a cell apart: two single taps, and the second
    // reaches the views as a tap of its own.
    ui.tapAt({50, 50});
    ui.advance(0.1);
    ui.tapAt({50, 78});
    EXPECT_EQ(zoomIn, 1);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check.
    EXPECT_EQ(screen->seen.back().rfind("ended", 0), 0u);
    ui.advance(1);

    ui.tapWithTwoFingers({40, 40}, {80, 80});
    EXPECT_EQ(zoomOut, 1);
    EXPECT_EQ(zoomIn, 1);
    // The recognised tap's touches end as cancelled for the views.
    EXPECT_EQ(screen->seen.back().rfind("cancelled", 0), 0u);
}

TEST_F(TouchTest, SwipeRecognisesOnlyItsDirection)
{
    auto area = add<View>({0, 0, 480, 320});
    int swipes = 0;
    auto swipe = std::make_shared<SwipeGestureRecognizer>([&](GestureRecognizer&) { ++swipes; });
    swipe->setDirection(SwipeGestureRecognizer::Left);
    area->addGestureRecognizer(swipe);
    // Ten points of downward drift over 150 points to the left still count as a left swipe.
    ui.drag({300, 100}, {150, 110});
    EXPECT_EQ(swipes, 1);
    ui.drag({150, 100}, {300, 100});
    EXPECT_EQ(swipes, 1);
    ui.drag({300, 100}, {280, 100}); // too short
    EXPECT_EQ(swipes, 1);
}

TEST_F(TouchTest, TapCountGrowsForQuickTapsOnTheSameSpot)
{
    auto button = add<Button>({0, 0, 100, 100});
    int repeats = 0;
    button->addTarget(this, "again", [&](Control&) { ++repeats; }, ControlEvent::TouchDownRepeat);
    ui.tapAt({50, 50});
    ui.advance(0.2);
    // Five points and 0.2 seconds from the first tap, this press raises the tap count and fires
    // the repeat event. After a full second the count starts again, so the last tap adds nothing.
    ui.tapAt({55, 50});
    EXPECT_EQ(repeats, 1);
    ui.advance(1);
    ui.tapAt({50, 50});
    EXPECT_EQ(repeats, 1);
}

} // namespace
