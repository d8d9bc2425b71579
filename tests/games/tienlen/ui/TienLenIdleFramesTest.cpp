#include "TienLenTableTest.h"

#include "games/tienlen/ui/TienLenView.h"
#include "platform/ui/ProgressView.h"
#include "support/FrameCounter.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

class TienLenIdleFramesTest : public TienLenTableTest { };

} // namespace

// Between games the start button blinks, a new picture every 0.2 s: the table
// costs the display one frame a blink and nothing in between, however long it
// waits (the turn clock's tick, which shows nothing now, draws nothing).
TEST_F(TienLenIdleFramesTest, TheTableBetweenGamesDrawsOneFrameForEachBlinkOfTheStartButton)
{
    joinTable(kSouthern);
    ASSERT_TRUE(mainButtonShown());
    ASSERT_EQ(mainTitle(), text("VURO_ready"));
    driver.advance(3);

    testing_support::FrameCounter display(driver.window());
    display.run(1);
    display.reset();
    const double blink = 0.2;
    display.run(30);
    const auto& times = display.frameTimes();
    EXPECT_GE(times.size(), 150u);
    EXPECT_LE(times.size(), 151u);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], blink, 1e-6) << "between frames " << i - 1 << " and " << i;
    EXPECT_EQ(display.unchangedFrames(), 0u);
}

// A turn of 20 s runs the bar down by 0.1 / 20 of its length every 0.1 s: after
// each step it shows the fraction of the turn left. Each step changes what the
// bar shows, so the table asks for a frame at each of them; the start button
// still blinks, as it does while another player's turn runs.
TEST_F(TienLenIdleFramesTest, TheTurnBarShowsTheFractionLeftAfterEachTenthOfASecond)
{
    joinTable(kSouthern);
    deliver(startReply({ 0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49 }, kAn, 20), [&] { return table->isStartGame(); });
    driver.advance(3);
    const auto bar = table->progressTimer();
    ASSERT_FALSE(bar->isHidden());
    const double step = 0.1 / 20;

    double before = bar->progress();
    for (int tick = 0; tick < 30; ++tick) {
        driver.advance(0.1);
        EXPECT_NEAR(before - bar->progress(), step, 1e-6) << "step " << tick;
        before = bar->progress();
    }

    testing_support::FrameCounter display(driver.window());
    display.run(0.05);
    display.reset();
    const double seconds = 10;
    display.run(seconds);
    const auto& times = display.frameTimes();
    const double steps = seconds / 0.1;
    const double blinks = seconds / 0.2;
    // A blink falls on a step or between two: each draws a frame of its own.
    EXPECT_GE(static_cast<double>(times.size()), steps);
    EXPECT_LE(static_cast<double>(times.size()), steps + blinks + 1);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_LE(times[i] - times[i - 1], 0.1 + 1e-6) << "between frames " << i - 1 << " and " << i;
    EXPECT_EQ(display.unchangedFrames(), 0u);
}
