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

std::optional<double> FrameScheduler::sleepTime(
    double now, std::uint64_t generation, bool moving, std::optional<double> untilNextTimer) const
{
    std::optional<double> sleep = untilNextTimer;
    if (needsFrame(generation, moving)) {
        const double untilFrame = std::max(0.0, nextFrameTime() - now);
        sleep = sleep ? std::min(*sleep, untilFrame) : untilFrame;
    }
    if (sleep)
        sleep = std::max(0.0, *sleep);
    return sleep;
}

} // namespace platform
