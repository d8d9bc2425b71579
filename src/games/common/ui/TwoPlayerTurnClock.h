#pragma once

#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/ContentMode.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class ImageView;
}

// The turn clock of the two-player tables: the ring that runs round the avatar
// of the player on turn, and the seconds left of the turn, a tick a second that
// beeps in the last five and stops showing at 00:00.
class TwoPlayerTurnClock {
public:
    static constexpr double kTickSeconds = 1.0;

    struct Steps {
        // The ring of seat 0 or 2, if the table has one.
        std::function<std::shared_ptr<platform::ImageView>(int32_t seat)> ringOf;
        // Whether a game runs: no game, no tick.
        std::function<bool()> running;
        // Shows the time left, "mm:ss".
        std::function<void(const std::string&)> show;
    };

    explicit TwoPlayerTurnClock(Steps steps) : m_steps(std::move(steps)) { }

    // Read by the reading thread as well.
    int64_t secondsLeft() const { return m_left.load(); }
    void setSecondsLeft(int64_t seconds) { m_left.store(seconds); }

    // The ring runs round seat 0 or 2 once in `seconds`; any other seat: no ring.
    void ringAt(int32_t seat, double seconds);
    // How the ring's pictures sit in its view: stretched to fill it unless a
    // table says otherwise.
    void setRingContentMode(platform::ContentMode mode) { m_ringMode = mode; }
    // Stops and hides both rings.
    void stopRings();
    // Ticks now and then every second while a game runs.
    void tick();
    void stop() { m_calls.cancel("clock"); }

private:
    Steps m_steps;
    std::atomic<int64_t> m_left { 0 };
    platform::ContentMode m_ringMode = platform::ContentMode::ScaleToFill;
    platform::DelayedCalls m_calls;
};
