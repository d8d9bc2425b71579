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

// A turn of 20 s on the phone's bar of 80 points takes 4 points off it a
// second: the bar asks for a frame when it has lost a whole point, not at each
// of its ten steps a second. The start button still blinks, as it does while
// another player's turn runs.
TEST_F(TienLenIdleFramesTest, TheTurnBarDrawsAFrameWhenItLosesAWholePoint)
{
    joinTable(kSouthern);
    deliver(startReply({ 0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49 }, kAn, 20), [&] { return table->isStartGame(); });
    driver.advance(3);
    ASSERT_FALSE(table->progressTimer()->isHidden());
    const double width = table->progressTimer()->bounds().size.width;

    testing_support::FrameCounter display(driver.window());
    display.run(1);
    display.reset();
    const double seconds = 10;
    display.run(seconds);
    const double blinks = seconds / 0.2;
    const double pointsLost = width / 20 * seconds;
    // Give or take the bar's colour turning orange and a step at either end.
    EXPECT_NEAR(static_cast<double>(display.frames()), blinks + pointsLost, 3);
    EXPECT_EQ(display.unchangedFrames(), 0u);
}
