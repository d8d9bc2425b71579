#pragma once

#include "games/common/ui/TurnBar.h"
#include "platform/foundation/DelayedCalls.h"

#include <cstdint>
#include <functional>
#include <utility>

// The turn clock of the card tables: when the timed turn runs out, the bar
// beside the seat on turn, and a tick a second that beeps in the last seconds.
class TableClock {
public:
    struct Steps {
        // A tick begins; false stops the clock without a tick.
        std::function<bool()> begin;
        // The turn is over: `timed` when a turn's own end was reached, false
        // when the clock found no turn timed (dieTime 0). The table decides
        // whether the bar goes with it.
        std::function<void(bool timed)> ranOut;
    };

    explicit TableClock(Steps steps) : m_steps(std::move(steps)) { }

    TurnBar& bar() { return m_bar; }
    const TurnBar& bar() const { return m_bar; }
    int64_t dieTime() const { return m_dieTime; }

    // A timed turn of `seconds` begins now.
    void beginTurn(int32_t seconds);
    // No turn runs: no time, no bar.
    void clear();
    // Stops the ticks, the time and the bar.
    void stop();
    // Ticks now and then every second.
    void restart();
    // The same, from the main loop's next pass; stop() withdraws it, so a turn
    // begun just before the game's stop starts no clock after it.
    void queueRestart();
    void tick();

private:
    Steps m_steps;
    TurnBar m_bar;
    int64_t m_dieTime = 0;
    platform::DelayedCalls m_calls;
};
