/*
 * Runs posted tasks and clock-driven timers for one thread while other threads add to them. Posted
 * tasks wait in a deque; timers sit in a map ordered by due time, with a second map from id to key
 * for cancelling. post() and addTimer() add under m_mutex, then wake the loop; runOnce() sleeps,
 * takes the posted batch and runs the due timers with the mutex free, so tasks may post, schedule
 * or cancel. postAndWait() registers a waiter, which the task, a quit or a reset completes.
 * m_mutex is not recursive: methods whose names end in Locked expect it held.
 */
#include "platform/foundation/RunLoop.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/ManualClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

// NSTimer-like floor, so that a repeating timer with a zero interval cannot
// starve the loop.
constexpr double kMinimumInterval = 0.0001;

// A loop that keeps finding new work after this many rounds is almost certainly
// a task that re-posts itself; runUntilIdle() returns rather than hang a test.
constexpr int kMaxIdleRounds = 100000;

} // namespace

RunLoop::RunLoop(Clock& clock) : m_clock(&clock), m_owner(std::this_thread::get_id()) {}

RunLoop::~RunLoop()
{
    reset();
}

RunLoop& RunLoop::main()
{
    static RunLoop loop;
    return loop;
}

Clock& RunLoop::clock() const
{
    std::lock_guard lock(m_mutex);
    return *m_clock;
}

void RunLoop::setClock(Clock& clock)
{
    {
        std::lock_guard lock(m_mutex);
        m_clock = &clock;
    }
    wake();
}

void RunLoop::bindToCurrentThread()
{
    std::lock_guard lock(m_mutex);
    // Decides for which thread postAndWait() runs its task inline; queued work runs on whichever
    // thread pumps the loop.
    m_owner = std::this_thread::get_id();
}

bool RunLoop::isCurrentThread() const
{
    std::lock_guard lock(m_mutex);
    return m_owner == std::this_thread::get_id();
}

void RunLoop::post(Task task)
{
    {
        std::lock_guard lock(m_mutex);
        m_posted.push_back(std::move(task));
    }
    // Called after the lock is released, because wake() takes m_mutex itself.
    wake();
}

// One postAndWait() under way. Its mutex is taken after the loop's, never before.
struct RunLoop::Waiter {
    std::mutex mutex;
    std::condition_variable done;
    bool ran = false;
    bool released = false; // the loop quit or was reset
};

namespace {

// Each thread has its own pointer; null means that its waits watch no flag.
thread_local const std::atomic<bool>* t_closedFlag = nullptr;

} // namespace

const std::atomic<bool>* RunLoop::setThreadClosedFlag(const std::atomic<bool>* closed)
{
    return std::exchange(t_closedFlag, closed);
}

bool RunLoop::postAndWait(Task task, double timeoutSeconds)
{
    // Queueing here would block for good: the thread that should run the task would be the one
    // waiting for it.
    if (isCurrentThread()) {
        task();
        return true;
    }
    const std::atomic<bool>* closed = t_closedFlag;
    auto waiter = std::make_shared<Waiter>();
    {
        std::lock_guard lock(m_mutex);
        // The queued function owns the task and shares the waiter, so both stay valid when the
        // caller gives up first.
        m_posted.push_back([waiter, task = std::move(task)] {
            task();
            std::lock_guard doneLock(waiter->mutex);
            waiter->ran = true;
            waiter->done.notify_all();
        });
        // Added under the same lock as the task, so a quit or reset finds either both or neither.
        m_waiters.push_back(waiter);
    }
    wake();

    bool ran;
    {
        const auto over = [&] { return waiter->ran || waiter->released || (closed && closed->load()); };
        std::unique_lock lock(waiter->mutex);
        if (timeoutSeconds < 0) {
            waiter->done.wait(lock, over);
        } else {
            waiter->done.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), over);
        }
        // A task that finished counts as run even when a release or a closed flag came as well.
        ran = waiter->ran;
    }
    // The waiter's mutex is free again by now. Taking m_mutex while holding it would reverse the
    // order used in wakeWaiters() and could deadlock.
    std::lock_guard lock(m_mutex);
    std::erase(m_waiters, waiter);
    return ran;
}

void RunLoop::wakeWaiters()
{
    std::lock_guard lock(m_mutex);
    for (const auto& waiter : m_waiters) {
        // Taken so that a waiter between its look at the flag and its sleep is not missed.
        std::lock_guard waiterLock(waiter->mutex);
        waiter->done.notify_all();
    }
}

void RunLoop::releaseWaitersLocked()
{
    for (const auto& waiter : m_waiters) {
        std::lock_guard waiterLock(waiter->mutex);
        // Stays set, so a caller that has not gone to sleep yet sees it at its first look and does
        // not wait.
        waiter->released = true;
        waiter->done.notify_all();
    }
}

RunLoop::TimerId RunLoop::schedule(double delaySeconds, Task task, const void* target, std::string_view action)
{
    return addTimer(delaySeconds, 0, std::move(task), target, action);
}

RunLoop::TimerId RunLoop::scheduleRepeating(double intervalSeconds, Task task, const void* target)
{
    // Only the repeat is raised to the floor. With an interval of 0 the first call is due at once
    // and the next 0.0001 seconds later.
    return addTimer(intervalSeconds, std::max(intervalSeconds, kMinimumInterval), std::move(task), target);
}

RunLoop::TimerId RunLoop::addTimer(double delay, double interval, Task task, const void* target,
    std::string_view action)
{
    TimerId id;
    {
        std::lock_guard lock(m_mutex);
        id = m_nextTimerId++;
        // The id breaks ties, so timers with the same due time run in the order they were created.
        // A negative delay counts as 0: at clock time 10, a delay of -2 gives a due time of 10.
        TimerKey key{m_clock->now() + std::max(delay, 0.0), id};
        m_timers.emplace(key, TimerEntry{std::make_shared<Task>(std::move(task)), target, std::string(action), interval});
        m_timerKeys.emplace(id, key);
    }
    wake();
    return id;
}

bool RunLoop::cancel(TimerId id)
{
    std::shared_ptr<Task> dropped; // released outside the lock: its captures may post or cancel
    std::lock_guard lock(m_mutex);
    auto found = m_timerKeys.find(id);
    if (found == m_timerKeys.end())
        return false;
    auto entry = m_timers.find(found->second);
    dropped = std::move(entry->second.task);
    m_timers.erase(entry);
    m_timerKeys.erase(found);
    return true;
}

void RunLoop::cancelAll(const void* target)
{
    // Declared before the lock and therefore destroyed after the unlock, as in cancel().
    std::vector<std::shared_ptr<Task>> dropped;
    std::lock_guard lock(m_mutex);
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        // A null target matches the timers that were scheduled without one.
        if (it->second.target == target) {
            dropped.push_back(std::move(it->second.task));
            m_timerKeys.erase(it->first.second);
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
}

void RunLoop::cancelAll(const void* target, std::string_view action)
{
    std::vector<std::shared_ptr<Task>> dropped;
    std::lock_guard lock(m_mutex);
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->second.target == target && it->second.action == action) {
            dropped.push_back(std::move(it->second.task));
            m_timerKeys.erase(it->first.second);
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
}

bool RunLoop::hasScheduled(const void* target, std::string_view action) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& [key, entry] : m_timers) {
        if (entry.target == target && entry.action == action)
            return true;
    }
    return false;
}

void RunLoop::pause(double seconds)
{
    if (seconds <= 0)
        return;
    Clock& current = clock();
    if (auto* manual = dynamic_cast<ManualClock*>(&current)) {
        // Timers that become due through this move wait for the next pump of the loop.
        manual->advanceBy(seconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool RunLoop::isScheduled(TimerId id) const
{
    std::lock_guard lock(m_mutex);
    return m_timerKeys.count(id) != 0;
}

std::optional<double> RunLoop::nextDueLocked() const
{
    if (m_timers.empty())
        return std::nullopt;
    // Keys compare by due time first, so the first one is the earliest.
    return m_timers.begin()->first.first;
}

std::optional<double> RunLoop::secondsUntilNextTimer() const
{
    std::lock_guard lock(m_mutex);
    auto due = nextDueLocked();
    if (!due)
        return std::nullopt;
    // An overdue timer gives 0, never a negative wait.
    return std::max(0.0, *due - m_clock->now());
}

std::size_t RunLoop::runPostedTasks()
{
    std::deque<Task> batch;
    {
        std::lock_guard lock(m_mutex);
        // Takes the whole queue at once. Tasks posted by this batch wait for the next one, which
        // lets due timers run in between; a quit() from inside the batch does not cut it short.
        batch.swap(m_posted);
    }
    for (auto& task : batch) {
        m_turn.fetch_add(1);
        task();
    }
    return batch.size();
}

bool RunLoop::runOneDueTimer()
{
    std::shared_ptr<Task> task;
    {
        std::lock_guard lock(m_mutex);
        if (m_timers.empty())
            return false;
        auto first = m_timers.begin();
        const double now = m_clock->now();
        const auto [due, id] = first->first;
        if (due > now)
            return false;
        TimerEntry entry = std::move(first->second);
        m_timers.erase(first);
        // This second reference keeps the task alive while it runs, even if it cancels its own
        // timer.
        task = entry.task;
        if (entry.interval > 0) {
            // Rescheduled before it runs, so the task may cancel itself. Fires
            // missed while the loop was busy are skipped, as a platform timer does.
            const double missed = std::floor((now - due) / entry.interval);
            // Keeps to the original rhythm. A timer due at 10 with interval 2 that is reached at
            // 15 has floor(5 / 2) = 2 missed fires, so its next due time is 10 + 3 * 2 = 16.
            TimerKey key{due + (missed + 1) * entry.interval, id};
            m_timers.emplace(key, std::move(entry));
            // The id stays the same, so the one the caller holds still cancels later fires.
            m_timerKeys[id] = key;
        } else {
            // Forgotten before the task runs: from inside a one-shot task, isScheduled() is false
            // and cancel() returns false for its own id.
            m_timerKeys.erase(id);
        }
    }
    m_turn.fetch_add(1);
    (*task)();
    return true;
}

std::size_t RunLoop::runUntilIdle()
{
    std::size_t ran = 0;
    for (int round = 0; round < kMaxIdleRounds; ++round) {
        std::size_t thisRound = runPostedTasks();
        while (runOneDueTimer())
            ++thisRound;
        // Only a round that ran nothing shows that the loop is idle, since any task or timer may
        // have queued more.
        if (thisRound == 0)
            return ran;
        ran += thisRound;
    }
    Log::print("RunLoop: still busy after many rounds; a task keeps re-posting itself");
    return ran;
}

void RunLoop::advance(double seconds)
{
    auto* manual = dynamic_cast<ManualClock*>(&clock());
    if (!manual) {
        Log::print("RunLoop::advance needs a ManualClock");
        runUntilIdle();
        return;
    }
    const double target = manual->now() + std::max(seconds, 0.0);
    for (;;) {
        // Comes before the look at the next due time, because the work run here may schedule
        // timers that fall within the span.
        runUntilIdle();
        std::optional<double> due;
        {
            std::lock_guard lock(m_mutex);
            due = nextDueLocked();
        }
        if (!due || *due > target)
            break;
        // Stops at each due time so that a timer reads its own time from the clock. Starting at 0,
        // an advance of 5 with timers due at 2 and 4 sets the clock to 2, 4 and finally 5. The
        // check keeps an overdue timer from moving the clock back.
        if (*due > manual->now())
            manual->set(*due);
    }
    manual->set(target);
    runUntilIdle();
}

bool RunLoop::waitUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    // Measured in real time, not on the loop's clock, because a ManualClock would not reach the
    // deadline by itself.
    const auto deadline = std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        runUntilIdle();
        // Tested before the deadline, so even a time-out of 0 pumps the loop once and looks once.
        if (done())
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        // `done` may turn true without anything being posted, so look again at
        // least every few milliseconds.
        const double remaining = std::chrono::duration<double>(deadline - now).count();
        runOnce(std::min(remaining, 0.005));
    }
}

void RunLoop::runOnce(double maxWaitSeconds)
{
    {
        std::unique_lock lock(m_mutex);
        double wait = std::max(maxWaitSeconds, 0.0);
        // On a clock that moves by itself, a wait of 10 with a timer due in 3 shrinks to 3. On any
        // other clock sleeping brings no timer closer, so the wait stays as given.
        if (m_clock->advancesByItself()) {
            if (auto due = nextDueLocked())
                wait = std::min(wait, std::max(0.0, *due - m_clock->now()));
        }
        if (m_posted.empty() && !m_quit && wait > 0) {
            // A reset can leave the queue empty and the timer count unchanged; the generation
            // still tells the sleeper that it happened.
            const std::uint64_t generation = m_generation;
            const std::size_t timers = m_timers.size();
            // run() passes infinity, which the wait cannot convert to clock ticks. The cap ends
            // the sleep after an hour at most, and run() then simply goes round again.
            m_changed.wait_for(lock, std::chrono::duration<double>(std::min(wait, 3600.0)), [&] {
                return !m_posted.empty() || m_quit || m_generation != generation || m_timers.size() != timers;
            });
        }
    }
    runPostedTasks();
    while (runOneDueTimer()) {
    }
}

void RunLoop::run()
{
    {
        std::lock_guard lock(m_mutex);
        // Lets a loop that has quit run again; it also means that a quit() made before run() has
        // no effect on it.
        m_quit = false;
    }
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_quit)
                return;
        }
        runOnce(std::numeric_limits<double>::infinity());
    }
}

void RunLoop::quit()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        // What is still queued runs only if the loop runs again: nobody waits for that.
        releaseWaitersLocked();
    }
    wake();
}

void RunLoop::setWakeUpHandler(std::function<void()> handler)
{
    std::lock_guard lock(m_mutex);
    m_wakeUp = std::move(handler);
}

void RunLoop::wake()
{
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(m_mutex);
        // Copied so that the handler runs with the mutex free and may call back into the loop.
        wakeUp = m_wakeUp;
    }
    m_changed.notify_all();
    if (wakeUp)
        wakeUp();
}

void RunLoop::reset()
{
    // The old work is swapped out under the lock and destroyed after it, since destroying a task's
    // captures may call back into this loop.
    std::deque<Task> posted;
    std::map<TimerKey, TimerEntry> timers;
    {
        std::lock_guard lock(m_mutex);
        posted.swap(m_posted);
        timers.swap(m_timers);
        m_timerKeys.clear();
        ++m_generation;
        m_quit = false;
        releaseWaitersLocked();
    }
    // Wakes a sleeping runOnce() but not the wake-up handler, as there is no new work to announce.
    m_changed.notify_all();
}

void dispatchToMain(RunLoop::Task task)
{
    RunLoop::main().post(std::move(task));
}

bool dispatchToMainAndWait(RunLoop::Task task, double timeoutSeconds)
{
    return RunLoop::main().postAndWait(std::move(task), timeoutSeconds);
}

} // namespace platform
