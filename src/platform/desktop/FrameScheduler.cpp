/*
 * Records each drawn frame and turns pending changes, motion and timers into how long the loop may
 * sleep.
 */
#include "platform/desktop/FrameScheduler.h"

#include <algorithm>

namespace platform {

void FrameScheduler::didDraw(double now, std::uint64_t generation)
{
    m_invalid = false;
    m_drawnGeneration = generation;
    m_lastFrame = now;
    ++m_frames;
}

std::optional<double> FrameScheduler::sleepTime(double now, std::uint64_t generation, std::optional<double> motionDue,
    std::optional<double> untilNextTimer) const
{
    const auto earliest = [](std::optional<double> a, double b) { return a ? std::min(*a, b) : b; };
    std::optional<double> sleep = untilNextTimer;
    if (needsFrame(now, generation, motionDue))
        sleep = earliest(sleep, nextFrameTime() - now);
    else if (motionDue)
        sleep = earliest(sleep, *motionDue - now);
    // A moment already past gives a negative wait, which becomes 0; with nothing needed, moving or
    // timed, the result stays empty.
    if (sleep)
        sleep = std::max(0.0, *sleep);
    return sleep;
}

} // namespace platform
