/*
 * Holds the run loop's id for a scheduled call and asks the loop about it, so the loop must
 * outlive the timer.
 */
#include "platform/foundation/Timer.h"

namespace platform {

std::unique_ptr<Timer> Timer::scheduled(double intervalSeconds, bool repeats, std::function<void()> fire,
    RunLoop& loop)
{
    std::unique_ptr<Timer> timer(new Timer(loop, intervalSeconds));
    timer->m_id = repeats ? loop.scheduleRepeating(intervalSeconds, std::move(fire))
                          : loop.schedule(intervalSeconds, std::move(fire));
    return timer;
}

// Owners must keep the pointer: dropping it cancels the call.
Timer::~Timer()
{
    invalidate();
}

void Timer::invalidate()
{
    m_loop.cancel(m_id);
}

bool Timer::isValid() const
{
    return m_loop.isScheduled(m_id);
}

} // namespace platform
