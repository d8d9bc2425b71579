#pragma once

namespace platform {

// A monotonic source of seconds. Every timer, delayed call and animation reads
// time from here, so tests can move time by hand.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since an arbitrary, fixed origin; never goes backwards.
    virtual double now() const = 0;

    // False for a clock that only moves when told to: the run loop then never
    // sleeps waiting for one of its timers.
    virtual bool advancesByItself() const { return true; }

    // The process's real monotonic clock.
    static Clock& real();
};

} // namespace platform
