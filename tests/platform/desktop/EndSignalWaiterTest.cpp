#include "platform/desktop/EndSignalWaiter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <thread>
#include <unistd.h>

using platform::EndSignalWaiter;

namespace {

constexpr int kCalled = 42;
constexpr int kNotCalled = 1;

// In a child process: the end signals blocked as the program blocks them, a
// waiter, and the signal sent to the whole process while the main thread is
// busy elsewhere. The child ends with kCalled only through the waiter's call.
[[noreturn]] void sendToTheProcess(int signal)
{
    EndSignalWaiter::blockEndSignals();
    EndSignalWaiter waiter([] { std::_Exit(kCalled); });
    kill(getpid(), signal);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    std::_Exit(kNotCalled);
}

} // namespace

TEST(EndSignalWaiter, TakesEachEndSignalSentToTheProcessAndCallsOnItsOwnThread)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        EXPECT_EXIT(sendToTheProcess(signal), testing::ExitedWithCode(kCalled), "");
    }
}

// Ended without a signal, as when the window is closed: the waiter stops at
// once without calling, and leaves its maker's signal mask as it was.
TEST(EndSignalWaiter, StopsAtOnceWithoutASignalAndLeavesItsMakersMaskAlone)
{
    sigset_t before{};
    pthread_sigmask(SIG_SETMASK, nullptr, &before);
    std::atomic<int> calls{0};
    const auto started = std::chrono::steady_clock::now();
    {
        EndSignalWaiter waiter([&calls] { ++calls; });
        sigset_t during{};
        pthread_sigmask(SIG_SETMASK, nullptr, &during);
        EXPECT_EQ(sigismember(&during, SIGTERM), sigismember(&before, SIGTERM));
        EXPECT_EQ(sigismember(&during, SIGINT), sigismember(&before, SIGINT));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(calls.load(), 0);
}
