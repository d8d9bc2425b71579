#include "TienLenTableTest.h"

#include "games/tienlen/ui/TienLenView.h"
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
