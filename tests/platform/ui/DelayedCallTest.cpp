/*
 * Checks work that is put off until later: named calls owned by a View or a DelayedCalls, blocks
 * posted to the main loop, and timers. Time is the fixture's clock, so nothing runs until a test
 * calls advance() or runUntilIdle(). The queued lambdas write to local variables, and the tests
 * read those to see what ran and in which order.
 */
#include "platform/foundation/DelayedCalls.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testing_support::MainLoopTest;

namespace {

class DelayedCallTest : public MainLoopTest {};

TEST_F(DelayedCallTest, CancellingOneActionLeavesTheOthers)
{
    std::vector<std::string> ran;
    View screen;
    screen.performAfterDelay("changeBackgroundOfStart", 0.2, [&] { ran.push_back("blink"); });
    screen.performAfterDelay("showPlayerTime", 1.0, [&] { ran.push_back("tick"); });
    EXPECT_TRUE(screen.hasPendingPerformRequest("changeBackgroundOfStart"));
    screen.cancelPreviousPerformRequests("changeBackgroundOfStart");
    EXPECT_FALSE(screen.hasPendingPerformRequest("changeBackgroundOfStart"));
    advance(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"tick"}));

    screen.performAfterDelay("a", 1, [&] { ran.push_back("a"); });
    screen.performAfterDelay("b", 1, [&] { ran.push_back("b"); });
    screen.cancelPreviousPerformRequests();
    advance(2);
    // Cancelling without a name drops both a and b, so the one entry is still the tick from above.
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(DelayedCallTest, CallsDieWithTheirOwner)
{
    int ran = 0;
    {
        View popup;
        popup.performAfterDelay("hide", 3.0, [&] { ++ran; });
        DelayedCalls handler;
        // Both delays are shorter than the 5 seconds advanced below, so only the owners'
        // destruction at the end of this block can keep ran at 0.
        handler.perform("poll", 0.33, [&] { ++ran; });
    }
    advance(5);
    EXPECT_EQ(ran, 0);
}

TEST_F(DelayedCallTest, AnOwnerDestroyedEarlierInTheSameTurnIsNotCalled)
{
    int ran = 0;
    auto owner = std::make_unique<DelayedCalls>();
    auto doomed = std::make_unique<DelayedCalls>();
    // Both calls fall due in the same turn. Running the first destroys the owner of the second,
    // which must then be skipped although its time has come.
    owner->perform("first", 1, [&] { doomed.reset(); });
    doomed->perform("second", 1, [&] { ++ran; });
    advance(1);
    EXPECT_EQ(ran, 0);
}

TEST_F(DelayedCallTest, PauseMovesTheClockWithoutRunningTheQueue)
{
    bool posted = false, timer = false;
    loop().post([&] { posted = true; });
    loop().schedule(0.05, [&] { timer = true; });
    const double before = clock.now();
    loop().pause(0.1);
    EXPECT_DOUBLE_EQ(clock.now(), before + 0.1);
    EXPECT_FALSE(posted);
    EXPECT_FALSE(timer);
    runUntilIdle();
    EXPECT_TRUE(posted);
    EXPECT_TRUE(timer);
}

TEST_F(DelayedCallTest, PostFromTheMainThreadRunsAfterTheCurrentEvent)
{
    std::vector<int> order;
    loop().post([&] {
        // This inner block goes behind the running one, so 1 is recorded before 2.
        loop().post([&] { order.push_back(2); });
        order.push_back(1);
    });
    runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(DelayedCallTest, ZeroIntervalTimerGetsAMinimumPeriod)
{
    int fires = 0;
    auto gauge = Timer::scheduled(0, true, [&] { ++fires; });
    advance(0.001);
    EXPECT_GT(fires, 1);
    // Eleven fires in 0.001 s leave room for a period of about 0.0001 s; a true period of 0 would
    // never let the clock move on.
    EXPECT_LE(fires, 11);
    gauge->invalidate();
    const int before = fires;
    advance(1);
    EXPECT_EQ(fires, before);
}

} // namespace
