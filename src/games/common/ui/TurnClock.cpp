/*
 * Computes a turn's end and its ticks, keeping no state.
 */
#include "games/common/ui/TurnClock.h"

int64_t TurnClock::dieTimeFor(double now, int32_t interval) { return static_cast<int64_t>(now + interval); }

TurnClock::Tick TurnClock::tick(int64_t currentTime, int64_t dieTime)
{
    Tick tick;
    // With dieTime 100, ticks 95 to 100 beep; 100 also expires, and 101 only expires.
    const int64_t left = dieTime - currentTime;
    tick.beep = left >= 0 && left <= 5;
    tick.expired = currentTime >= dieTime;
    return tick;
}
