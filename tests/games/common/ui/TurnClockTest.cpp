/*
 * Checks the turn clock's arithmetic on plain numbers, with no timer running: the end time is
 * worked out from a start and a length, each tick compares the current second with it, and the bar
 * has its own step and colour bands.
 */
#include "games/common/ui/TurnClock.h"

#include <gtest/gtest.h>

namespace {

TEST(TurnClockTest, ReadsTheTurnLengthUnsigned)
{
    // Read as a signed byte, 200 would be -56 and 255 would be -1.
    EXPECT_EQ(TurnClock::intervalFromByte(20), 20);
    EXPECT_EQ(TurnClock::intervalFromByte(200), 200);
    EXPECT_EQ(TurnClock::intervalFromByte(255), 255);
}

TEST(TurnClockTest, ALengthOfZeroEndsTheTurnAtTheFirstTickAndEmptiesTheBarAtOnce)
{
    EXPECT_FALSE(TurnClock::isTimed(0));
    EXPECT_EQ(TurnClock::dieTimeFor(1000.7, 0), 1000);
    EXPECT_TRUE(TurnClock::tick(1000, 1000).expired);
    EXPECT_EQ(TurnClock::barStep(0), 1.0f);
}

// Between turns dieTime is 0: every tick finds the turn over, without a beep.
TEST(TurnClockTest, ADieTimeOfZeroIsAlwaysOver)
{
    const auto tick = TurnClock::tick(1'000'000, 0);
    EXPECT_TRUE(tick.expired);
    EXPECT_FALSE(tick.beep);
}

TEST(TurnClockTest, BeepsInTheLastSixSecondsAndEndsTheTurnAtItsEnd)
{
    const int64_t die = TurnClock::dieTimeFor(1000.7, 20);
    // The fraction of the start is dropped: 1000.7 plus 20 gives 1020.
    EXPECT_EQ(die, 1020);
    struct Case {
        int64_t now;
        bool beep;
        bool expired;
    };
    // Beeps come with 5 down to 0 seconds left, six ticks in all; 1014, with 6 left, is silent,
    // and 1021 is over without a beep.
    for (const Case c : { Case { 1010, false, false }, Case { 1014, false, false }, Case { 1015, true, false },
             Case { 1019, true, false }, Case { 1020, true, true }, Case { 1021, false, true } }) {
        const auto tick = TurnClock::tick(c.now, die);
        EXPECT_EQ(tick.beep, c.beep) << c.now;
        EXPECT_EQ(tick.expired, c.expired) << c.now;
    }
}

TEST(TurnClockTest, TheBarTurnsOrangeThenRed)
{
    EXPECT_EQ(TurnClock::band(1.0f), 0);
    EXPECT_EQ(TurnClock::band(0.61f), 0);
    // A limit belongs to the lower band: exactly 0.6 is already band 1.
    EXPECT_EQ(TurnClock::band(0.6f), 1);
    EXPECT_EQ(TurnClock::band(0.31f), 1);
    EXPECT_EQ(TurnClock::band(0.3f), 2);
    EXPECT_FLOAT_EQ(TurnClock::barStep(20), 0.005f);
}

} // namespace
