/*
 * Drives a FrameScheduler with plain numbers for the time, so no test has to wait. Calls pass the
 * time, a number that changes with the views and, for motion, when its next change is due.
 * didDraw() records the time and number that later answers of shouldDraw() and sleepTime() are
 * measured against.
 */
#include "platform/desktop/FrameScheduler.h"

#include <gtest/gtest.h>

using platform::FrameScheduler;

TEST(FrameScheduler, DrawsTheFirstFrameThenSleepsUntilSomethingChanges)
{
    FrameScheduler frames(0.02);
    EXPECT_TRUE(frames.shouldDraw(10, 1, std::nullopt));
    frames.didDraw(10, 1);

    EXPECT_FALSE(frames.shouldDraw(11, 1, std::nullopt));
    EXPECT_EQ(frames.sleepTime(11, 1, std::nullopt, std::nullopt), std::nullopt) << "idle: sleep until an event";
    EXPECT_EQ(frames.sleepTime(11, 1, std::nullopt, 2.5), 2.5) << "or until the next timer";

    EXPECT_TRUE(frames.shouldDraw(11, 2, std::nullopt)) << "the views changed";
    frames.didDraw(11, 2);
    frames.invalidate();
    EXPECT_TRUE(frames.shouldDraw(11.5, 2, std::nullopt)) << "the window was uncovered or resized";
}

TEST(FrameScheduler, MotionIsDrawnNoFasterThanTheDisplayRefreshes)
{
    FrameScheduler frames(0.02);
    frames.didDraw(10, 1);
    // Continuous motion: due as soon as it was drawn.
    EXPECT_FALSE(frames.shouldDraw(10.005, 1, 10));
    // The due time of 10 has passed already, so only the refresh interval holds the frame back: 10
    // + 0.02 - 10.005 leaves 0.015 s.
    EXPECT_NEAR(*frames.sleepTime(10.005, 1, 10, std::nullopt), 0.015, 1e-9);
    EXPECT_NEAR(*frames.sleepTime(10.005, 1, 10, 0.001), 0.001, 1e-9) << "a timer due sooner wins";
    EXPECT_TRUE(frames.shouldDraw(10.02, 1, 10));
    EXPECT_EQ(frames.sleepTime(10.5, 1, 10, std::nullopt), 0.0) << "late: draw at once";
}

TEST(FrameScheduler, SteppedMotionSleepsUntilItsNextStep)
{
    // A spinner that turns a notch every twelfth of a second.
    FrameScheduler frames(0.01);
    frames.didDraw(10, 1);
    const double nextNotch = 10 + 1.0 / 12;
    EXPECT_FALSE(frames.shouldDraw(10.05, 1, nextNotch));
    // The notch at about 10.083 comes later than the interval's end at 10.01, so it decides the
    // sleep: about 0.033 s.
    EXPECT_NEAR(*frames.sleepTime(10.05, 1, nextNotch, std::nullopt), nextNotch - 10.05, 1e-9);
    EXPECT_TRUE(frames.shouldDraw(nextNotch, 1, nextNotch));
}
