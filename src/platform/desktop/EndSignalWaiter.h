#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace platform {

// Turns SIGINT and SIGTERM into a call made on a thread of its own. A signal
// handler can only set a flag, and a flag set between the event loop's last
// look at its queue and its wait for the next event is seen only when some
// other event comes; a screen that draws nothing may wait for ever. A thread
// that waits for the signals instead can wake the loop the way any other
// thread does.
class EndSignalWaiter {
public:
    // Blocks both signals in the calling thread, and so in every thread it
    // starts afterwards. The program calls it first thing, before any thread
    // runs, so that the waiter is the only thread that takes them.
    static void blockEndSignals();

    // Calls `onSignal` on the waiter's thread for each SIGINT or SIGTERM until
    // the waiter is destroyed.
    explicit EndSignalWaiter(std::function<void()> onSignal);
    // Stops waiting and joins the thread; `onSignal` is not called after it returns.
    ~EndSignalWaiter();
    EndSignalWaiter(const EndSignalWaiter&) = delete;
    EndSignalWaiter& operator=(const EndSignalWaiter&) = delete;

private:
    std::atomic<bool> m_stopping{false};
    std::function<void()> m_onSignal;
    std::thread m_thread;
};

} // namespace platform
