#include "platform/desktop/FrameScheduler.h"

#include <gtest/gtest.h>

using platform::FrameScheduler;

TEST(FrameScheduler, DrawsTheFirstFrameThenSleepsUntilSomethingChanges)
{
    FrameScheduler frames(0.02);
    EXPECT_TRUE(frames.shouldDraw(10, 1, false));
    frames.didDraw(10, 1);

    EXPECT_FALSE(frames.shouldDraw(11, 1, false));
    EXPECT_EQ(frames.sleepTime(11, 1, false, std::nullopt), std::nullopt) << "idle: sleep until an event";
    EXPECT_EQ(frames.sleepTime(11, 1, false, 2.5), 2.5) << "or until the next timer";

    EXPECT_TRUE(frames.shouldDraw(11, 2, false)) << "the views changed";
    frames.didDraw(11, 2);
    frames.invalidate();
    EXPECT_TRUE(frames.shouldDraw(11.5, 2, false)) << "the window was uncovered or resized";
}

TEST(FrameScheduler, MotionIsDrawnNoFasterThanTheDisplayRefreshes)
{
    FrameScheduler frames(0.02);
    frames.didDraw(10, 1);
    EXPECT_FALSE(frames.shouldDraw(10.005, 1, true));
    EXPECT_NEAR(*frames.sleepTime(10.005, 1, true, std::nullopt), 0.015, 1e-9);
    EXPECT_NEAR(*frames.sleepTime(10.005, 1, true, 0.001), 0.001, 1e-9) << "a timer due sooner wins";
    EXPECT_TRUE(frames.shouldDraw(10.02, 1, true));
    EXPECT_EQ(frames.sleepTime(10.5, 1, true, std::nullopt), 0.0) << "late: draw at once";
}
