#pragma once

#include <cstdint>

// The arithmetic of a turn: when it ends, what one tick of the once-a-second
// clock does, and how the bar runs down. The table screen owns the timers.
class TurnClock {
public:
    // The turn length arrives as one byte; read it unsigned, so that 128 s and
    // more stay long turns instead of turning negative.
    static int32_t intervalFromByte(uint8_t seconds) { return seconds; }
    // A length of 0 (or below) gives the turn no countdown: it is over at the
    // clock's first tick, and its bar empties at its own first step.
    static bool isTimed(int32_t interval) { return interval > 0; }
    // End of a turn starting at `now` (seconds since 1970 with fraction), in whole
    // seconds.
    static int64_t dieTimeFor(double now, int32_t interval);

    struct Tick {
        bool beep = false;
        bool expired = false;
    };
    // One tick at `currentTime`: a beep in each of the last six whole seconds,
    // and the end of the turn once `dieTime` is reached. Between turns dieTime
    // is 0, so every tick finds the turn over: a turn handed back to the user
    // without a new clock (a refused move) is skipped at the next tick.
    static Tick tick(int64_t currentTime, int64_t dieTime);

    // The bar's colour band for the remaining fraction: 0 green, 1 orange, 2 red.
    static int band(float fraction) { return fraction > 0.6f ? 0 : (fraction > 0.3f ? 1 : 2); }
    static constexpr double kBarStepSeconds = 0.1;
    // A turn with no countdown takes the whole bar in one step.
    static float barStep(int32_t interval) { return isTimed(interval) ? float(kBarStepSeconds / interval) : 1.0f; }
};
