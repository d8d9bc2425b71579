#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Decides when the window is drawn: only when something on it changed (the
// views' display generation moved, or the window was resized or uncovered) or
// when something moving is due to look different, and never more often than
// the display refreshes. An idle screen costs nothing: the loop sleeps until
// input, posted work, the next timer or the next step of a movement.
class FrameScheduler {
public:
    explicit FrameScheduler(double frameInterval = 1.0 / 60) : m_interval(frameInterval) {}

    void setFrameInterval(double seconds) { m_interval = seconds; }
    double frameInterval() const { return m_interval; }

    // Something outside the views changed what the window shows.
    void invalidate() { m_invalid = true; }
    // A frame drawn at `now` would show something new. `motionDue` is when the
    // last frame said something moving will next look different (nothing: all still).
    bool needsFrame(double now, std::uint64_t generation, std::optional<double> motionDue) const
    {
        return m_invalid || generation != m_drawnGeneration || (motionDue && *motionDue <= now);
    }
    // Draw now: a frame is needed and the display is ready for one.
    bool shouldDraw(double now, std::uint64_t generation, std::optional<double> motionDue) const
    {
        return needsFrame(now, generation, motionDue) && now >= nextFrameTime();
    }
    void didDraw(double now, std::uint64_t generation);

    // How long the loop may sleep before it must look again; nothing: until
    // something happens.
    std::optional<double> sleepTime(double now, std::uint64_t generation, std::optional<double> motionDue,
        std::optional<double> untilNextTimer) const;

    std::uint64_t framesDrawn() const { return m_frames; }

private:
    double nextFrameTime() const { return m_frames == 0 ? 0 : m_lastFrame + m_interval; }

    double m_interval;
    bool m_invalid = true;
    std::uint64_t m_drawnGeneration = 0;
    double m_lastFrame = 0;
    std::uint64_t m_frames = 0;
};

} // namespace platform
