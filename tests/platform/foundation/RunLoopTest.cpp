/*
 * Checks the main loop: timers, tasks posted from other threads, and calls that wait for a posted
 * task to finish. Most tests use a simulated clock that moves only through advance, so due times
 * are exact and no real time passes. The loop runs nothing by itself: a test must pump it, and a
 * thread waiting for a task stays blocked until the loop runs the task or the wait is given up.
 * The tests of giving up therefore leave the loop unpumped on purpose.
 */
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "support/MainLoopTest.h"

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

using platform::RunLoop;
using testing_support::MainLoopTest;

namespace {

class RunLoopTest : public MainLoopTest {};

TEST_F(RunLoopTest, TimersFireAtTheirDueTimesInOrderWhenTheClockAdvances)
{
    std::vector<std::string> fired;
    // Scheduled before the earlier timers, so the expected order can only come from the due times.
    loop().schedule(2.0, [&] { fired.push_back("b@" + std::to_string(int(clock.now()))); });
    loop().schedule(1.0, [&] { fired.push_back("a@" + std::to_string(int(clock.now()))); });
    loop().schedule(1.0, [&] { fired.push_back("a2@" + std::to_string(int(clock.now()))); });
    advance(0.5);
    EXPECT_TRUE(fired.empty());
    // One jump from 1000.5 to 1005.5 covers all three timers, yet each sees its own due time, 1001
    // or 1002: the clock steps from timer to timer. The two due at 1001 fire in the order they
    // were scheduled.
    advance(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@1001", "a2@1001", "b@1002"}));
}

TEST_F(RunLoopTest, RepeatingTimerFiresEachIntervalAndCanCancelItself)
{
    int count = 0;
    // Declared ahead because the callback captures it by reference; it holds the real id by the
    // time the timer first fires.
    RunLoop::TimerId id = 0;
    id = loop().scheduleRepeating(0.25, [&] {
        if (++count == 3)
            loop().cancel(id);
    });
    // Ten seconds would be room for 40 firings at 0.25 s, so a count of 3 shows that the cancel
    // took hold.
    advance(10);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(loop().isScheduled(id));
}

TEST_F(RunLoopTest, CancelAllRemovesOnlyTheTargetsDelayedCalls)
{
    int mine = 0, other = 0;
    // Only the addresses matter; they tell cancelAll whose calls to drop.
    int a, b;
    loop().schedule(1, [&] { ++mine; }, &a);
    loop().schedule(2, [&] { ++mine; }, &a);
    loop().schedule(1, [&] { ++other; }, &b);
    loop().cancelAll(&a);
    advance(3);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(RunLoopTest, TimerHandleInvalidatesOnDestructionAndReportsValidity)
{
    int fired = 0;
    {
        auto timer = platform::Timer::scheduled(1, false, [&] { ++fired; });
        EXPECT_TRUE(timer->isValid());
    }
    // The handle was destroyed before its second was up, and that alone cancelled the timer.
    advance(2);
    EXPECT_EQ(fired, 0);

    auto once = platform::Timer::scheduled(1, false, [&] { ++fired; });
    advance(1);
    EXPECT_EQ(fired, 1);
    // A timer that does not repeat turns invalid once it has fired, even while its handle is kept.
    EXPECT_FALSE(once->isValid());
}

TEST_F(RunLoopTest, PostsFromOtherThreadsRunOnTheLoopThreadInOrder)
{
    std::vector<int> order;
    std::atomic<bool> wrongThread{false};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            loop().post([&, i] {
                if (!loop().isCurrentThread())
                    wrongThread = true;
                order.push_back(i);
            });
    });
    // All 100 tasks are queued before the loop is pumped. They run on this thread, so the vector
    // needs no lock.
    worker.join();
    runUntilIdle();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_FALSE(wrongThread);
}

TEST_F(RunLoopTest, PostAndWaitReturnsAfterTheTaskRanOnTheLoop)
{
    std::atomic<bool> returned{false};
    int value = 0;
    std::thread worker([&] {
        EXPECT_TRUE(loop().postAndWait([&] { value = 42; }));
        returned = true;
    });
    // waitUntil pumps the loop meanwhile; a plain join here would block both threads, each waiting
    // for the other.
    EXPECT_TRUE(waitUntil([&] { return returned.load(); }));
    worker.join();
    EXPECT_EQ(value, 42);
}

TEST_F(RunLoopTest, PostAndWaitOnTheLoopThreadRunsAtOnce)
{
    bool ran = false;
    // Queueing the task and waiting would block this thread forever, as no other thread runs the
    // loop; so it runs inline.
    EXPECT_TRUE(loop().postAndWait([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST_F(RunLoopTest, PostAndWaitGivesUpAfterItsTimeOutAndWhenTheLoopIsReset)
{
    std::atomic<int> result{-1};
    std::thread timesOut([&] { result = loop().postAndWait([] {}, 0.05) ? 1 : 0; });
    timesOut.join(); // the loop is not pumped, so the call must give up by itself
    EXPECT_EQ(result, 0);

    std::atomic<int> afterReset{-1};
    std::thread worker([&] { afterReset = loop().postAndWait([] {}) ? 1 : 0; });
    // The reset is repeated because the worker may not have posted yet: a single one could come
    // too early and leave it waiting.
    while (true) {
        loop().reset();
        if (afterReset != -1)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    EXPECT_EQ(afterReset, 0);
}

TEST_F(RunLoopTest, PostAndWaitGivesUpWhenTheLoopQuitsOrItsThreadIsClosed)
{
    // Far longer than the give-up may take: the wait must not run out.
    constexpr double kTimeOut = 30.0;
    for (const bool byQuit : {true, false}) {
        SCOPED_TRACE(byQuit ? "quit" : "closed");
        std::promise<void> posted;
        std::atomic<bool> once{false};
        // Signals that the worker's task has been posted. The handler may run more than once, and
        // a second set_value would throw, hence the exchange.
        loop().setWakeUpHandler([&] {
            if (!once.exchange(true))
                posted.set_value();
        });
        std::atomic<bool> closed{false};
        std::atomic<int> result{-1};
        std::thread worker([&] {
            // Ties the flag to this worker thread for the length of the wait. It is taken back
            // before the thread ends, as the flag is local to the round.
            RunLoop::setThreadClosedFlag(&closed);
            result = loop().postAndWait([] {}, kTimeOut) ? 1 : 0;
            RunLoop::setThreadClosedFlag(nullptr);
        });
        // Quitting or closing must hit a call that has already posted, not one still to come.
        ASSERT_EQ(posted.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const auto start = std::chrono::steady_clock::now();
        if (byQuit) {
            loop().quit();
        } else {
            closed = true;
            // The flag is set first: a waiter woken before that would find nothing changed and go
            // on waiting.
            loop().wakeWaiters();
        }
        worker.join();
        // The handler refers to locals of this round, so it must be gone before they are.
        loop().setWakeUpHandler(nullptr);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), kTimeOut);
        EXPECT_EQ(result, 0);
        loop().reset();
    }
}

TEST_F(RunLoopTest, RunReturnsAfterQuitFromAnotherThreadWithRealClock)
{
    // run waits in real time, and the simulated clock would not move while it blocks this thread.
    loop().setClock(platform::Clock::real());
    std::atomic<bool> delayedRan{false};
    loop().schedule(0.01, [&] { delayedRan = true; });
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The quit is posted 50 ms in, well after the timer due at 10 ms, so that the timer gets
        // to run first.
        loop().post([&] { loop().quit(); });
    });
    loop().run();
    stopper.join();
    EXPECT_TRUE(delayedRan);
}

} // namespace
