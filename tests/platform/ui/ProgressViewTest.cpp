/*
 * Checks the progress bar's limits and fill and the spinner's hiding by calling the views
 * directly, with a recording context standing in for the screen.
 */
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ProgressView.h"
#include "support/RecordingGraphicsContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

TEST(ProgressViewTest, ProgressStaysWithinZeroAndOneAndFillsThatShareOfTheBar)
{
    ProgressView bar(Rect{80, 60, 300, 8});
    struct Case {
        // NAN compares false with everything, so it needs its own case beside the values below and
        // above the range.
        double set, read;
    } cases[] = {{0.5, 0.5}, {-1, 0}, {7, 1}, {NAN, 0}};
    for (const Case& c : cases) {
        bar.setProgress(c.set);
        EXPECT_EQ(bar.progress(), c.read) << c.set;
    }
    bar.setProgress(0.25);
    // A quarter of the 300-point width is 75.
    EXPECT_EQ(bar.filledRect(), (Rect{0, 0, 75, 8}));
    bar.setProgressTintColor(Color::rgb(27, 175, 57));
    testing_support::RecordingGraphicsContext drawn;
    bar.drawRect(drawn, bar.bounds());
    EXPECT_EQ(drawn.calls.back(), "fill 0,0 75x8 #1baf39ff"); // the tables' green, a quarter full
}

TEST(ActivityIndicatorTest, AStoppedSpinnerHidesItselfUnlessToldOtherwise)
{
    ActivityIndicator spinner(ActivityIndicator::Style::WhiteLarge);
    EXPECT_EQ(spinner.frame().size, (Size{37, 37}));
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());
    // Changing the setting is enough to show a spinner that has already stopped.
    spinner.setHidesWhenStopped(false);
    EXPECT_FALSE(spinner.isHidden());
    EXPECT_FALSE(spinner.isUserInteractionEnabled());
}

} // namespace
