/*
 * Drags a horizontal slider by its thumb and compares the value and the order of the recorded
 * events with hand-worked numbers. The constructor gives it a range of 0 to 1000 over 100 points
 * of travel, so one point of finger movement is worth 10. Both actions append to the shared events
 * list, which shows that value changes come before the end of the drag.
 */
#include "TouchFixture.h"

#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace platform;

namespace {

class SliderTest : public TouchFixture {
protected:
    SliderTest()
    {
        // 123 points of track for a 23-point thumb: 100 points of travel.
        slider = std::make_shared<Slider>(Rect{100, 100, 123, 30});
        slider->setMinimumValue(0);
        slider->setMaximumValue(1000);
        slider->addTarget(this, "sliderChange", [this](Control& c) {
            events.push_back("changed " + std::to_string(static_cast<int>(std::lround(static_cast<Slider&>(c).value()))));
        }, ControlEvent::ValueChanged);
        slider->addTarget(this, "sliderChangeFinished", [this](Control&) { events.push_back("finished"); },
            ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside);
        window->addSubview(slider);
    }
    // Gives window coordinates, which the touch helpers take, from the thumb's present place;
    // tests that drag store it first, because it moves with the value.
    Point thumbCentre() const { return slider->convertRectTo(slider->thumbRect(), nullptr).center(); }

    std::shared_ptr<Slider> slider;
    std::vector<std::string> events;
};

TEST_F(SliderTest, AValueSetInCodeIsClampedAndSendsNothing)
{
    // One slider serves every row, so order counts: NAN is set while the value is already 1000.
    struct Case {
        float set, read;
    } cases[] = {{500, 500}, {-5, 0}, {2000, 1000}, {NAN, 1000}};
    for (const Case& c : cases) {
        slider->setValue(c.set);
        EXPECT_EQ(slider->value(), c.read) << c.set;
    }
    slider->setMaximumValue(300); // the value follows a range that shrinks under it
    EXPECT_EQ(slider->value(), 300);
    // A minimum above the maximum pushes the maximum up with it: the range 0 to 300 becomes 400 to
    // 400, and the value follows.
    slider->setMinimumValue(400);
    EXPECT_EQ(slider->maximumValue(), 400);
    EXPECT_EQ(slider->value(), 400);
    EXPECT_TRUE(events.empty());
}

TEST_F(SliderTest, DraggingTheThumbSendsValueChangesThenTheEndOfTheDrag)
{
    Point start = thumbCentre();
    press(start);
    move(start + Point{25, 0});
    move(start + Point{50, 3});
    lift(start + Point{50, 3});
    EXPECT_EQ(events, (std::vector<std::string>{"changed 250", "changed 500", "finished"}));
    EXPECT_EQ(slider->value(), 500);
}

TEST_F(SliderTest, ANonContinuousSliderReportsItsValueOnceAtTheEnd)
{
    slider->setContinuous(false);
    Point start = thumbCentre();
    press(start);
    move(start + Point{25, 0});
    // 200 points would be worth 2000, so the value stops at the maximum.
    move(start + Point{200, 0}); // past the end of the track
    lift(start + Point{200, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"changed 1000", "finished"}));
}

TEST_F(SliderTest, ATouchOnTheTrackAwayFromTheThumbMovesNothing)
{
    // Still on the track, but far outside the 23-point thumb, which reaches 11.5 points either
    // side of its centre.
    press(thumbCentre() + Point{80, 0});
    move(thumbCentre() + Point{90, 0});
    lift(thumbCentre() + Point{90, 0});
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(SliderTest, ASliderTurnedUpRightTracksTheFingerAlongItsOwnLength)
{
    // The poker bet slider: turned by -pi/2, the minimum at the bottom.
    slider->setTransform(AffineTransform::rotation(-std::numbers::pi / 2));
    EXPECT_NEAR(slider->frame().width(), 30, 1e-9);
    EXPECT_NEAR(slider->frame().height(), 123, 1e-9);
    Point start = thumbCentre();
    press(start);
    // The turn makes the slider's own x axis point up the window, so 50 points upwards are half of
    // the travel.
    move(start + Point{0, -50}); // upwards
    lift(start + Point{0, -50});
    EXPECT_NEAR(slider->value(), 500, 1e-3);
}

} // namespace
