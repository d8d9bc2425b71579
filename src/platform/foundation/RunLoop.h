#pragma once

#include "platform/foundation/Clock.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {

// A thread's queue of work: tasks posted from any thread, and timers and
// delayed calls that fall due on its clock. RunLoop::main() belongs to the main
// thread, which owns every view, timer and animation.
//
// Tests drive it by hand: runUntilIdle() runs what is due, advance() moves a
// ManualClock and runs what falls due on the way, waitUntil() pumps the queue
// while real threads work.
class RunLoop {
public:
    using Task = std::function<void()>;
    using TimerId = std::uint64_t;

    explicit RunLoop(Clock& clock = Clock::real());
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // The main thread's loop, bound to the thread that first asks for it.
    static RunLoop& main();

    Clock& clock() const;
    // Changes the clock; pending timers keep their due times.
    void setClock(Clock& clock);

    void bindToCurrentThread();
    bool isCurrentThread() const;

    // Runs `task` on this loop's thread, after what is already queued. Any thread.
    void post(Task task);

    // Runs `task` on this loop's thread and waits until it has run. On the loop's
    // own thread it runs at once. Gives up after `timeoutSeconds` (negative: no
    // limit), when the loop quits or is reset, or when the calling thread's
    // closed flag (setThreadClosedFlag) is set; returns whether the task ran. A
    // task that was given up on may still run later, so it must own what it
    // touches.
    bool postAndWait(Task task, double timeoutSeconds = -1);

    // Ties the calling thread's waits in postAndWait() to something that can be
    // closed, such as a connection whose reading thread hands work to the main
    // thread: once `*closed` holds, those waits give up at once, so a thread
    // that waits for this thread's end (a close that joins it) is never waited
    // for in turn. Whoever sets the flag calls wakeWaiters() after. Null unties
    // it. Returns the flag that was tied before.
    static const std::atomic<bool>* setThreadClosedFlag(const std::atomic<bool>* closed);
    // Makes every postAndWait() under way look again at its thread's closed flag.
    void wakeWaiters();

    // Calls `task` once after `delaySeconds`. `target` groups calls so that
    // cancelAll(target) removes them together; `action` names the call within its
    // target, so that cancelAll(target, action) removes only calls of that name.
    TimerId schedule(double delaySeconds, Task task, const void* target = nullptr, std::string_view action = {});
    // Calls `task` every `intervalSeconds` until cancelled.
    TimerId scheduleRepeating(double intervalSeconds, Task task, const void* target = nullptr);
    // Returns whether the timer was still scheduled.
    bool cancel(TimerId id);
    void cancelAll(const void* target);
    void cancelAll(const void* target, std::string_view action);
    bool hasScheduled(const void* target, std::string_view action) const;
    bool isScheduled(TimerId id) const;
    std::optional<double> secondsUntilNextTimer() const;

    // Blocks the calling thread for `seconds` without running anything, as a
    // platform sleep on the main thread does. On a clock that does not move by
    // itself only the clock moves, so tests stay instant.
    void pause(double seconds);

    // Runs queued tasks and due timers until nothing is left to do. Never blocks.
    // Returns how many tasks and timers ran.
    std::size_t runUntilIdle();
    // Moves the (manual) clock forward by `seconds`, running every timer at its
    // own due time on the way, then what is due at the end.
    void advance(double seconds);
    // Pumps this loop until `done` holds or `timeoutSeconds` of real time pass.
    bool waitUntil(const std::function<bool()>& done, double timeoutSeconds);
    // Waits up to `maxWaitSeconds` for work, then runs what is due.
    void runOnce(double maxWaitSeconds);
    // Runs until quit() is called.
    void run();
    void quit();

    // Called (on the posting thread) whenever work is posted or scheduled, so that
    // an outer event loop (the display's) can wake up and call runOnce().
    void setWakeUpHandler(std::function<void()> handler);

    // Counts the posted tasks and timers this loop has started: two calls on the
    // loop's thread that read the same number run within one task, with nothing
    // else run in between.
    std::uint64_t turn() const { return m_turn.load(); }

    // Drops every queued task and timer and releases waiters. For tests, between cases.
    void reset();

private:
    struct TimerEntry {
        std::shared_ptr<Task> task;
        const void* target = nullptr;
        std::string action;
        double interval = 0; // 0: one-shot
    };
    using TimerKey = std::pair<double, TimerId>;
    struct Waiter;

    TimerId addTimer(double delay, double interval, Task task, const void* target, std::string_view action = {});
    bool runOneDueTimer();
    std::size_t runPostedTasks();
    void wake();
    std::optional<double> nextDueLocked() const;
    // Makes every postAndWait() under way give up (the loop quits or is reset).
    void releaseWaitersLocked();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Clock* m_clock;
    std::thread::id m_owner;
    std::deque<Task> m_posted;
    std::map<TimerKey, TimerEntry> m_timers;
    std::unordered_map<TimerId, TimerKey> m_timerKeys;
    std::vector<std::shared_ptr<Waiter>> m_waiters; // the postAndWait() calls under way
    TimerId m_nextTimerId = 1;
    std::uint64_t m_generation = 0;
    bool m_quit = false;
    std::function<void()> m_wakeUp;
    std::atomic<std::uint64_t> m_turn { 0 };
};

// Posts `task` to the main thread's loop.
void dispatchToMain(RunLoop::Task task);
// Posts `task` to the main thread's loop and waits until it ran (at once on the
// main thread). See RunLoop::postAndWait for the time-out.
bool dispatchToMainAndWait(RunLoop::Task task, double timeoutSeconds = -1);

} // namespace platform
