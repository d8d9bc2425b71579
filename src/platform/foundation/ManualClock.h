#pragma once

#include "platform/foundation/Clock.h"

#include <atomic>

namespace platform {

// A clock that moves only when a test moves it. Use RunLoop::advance() to move it
// and run what falls due on the way.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 1000.0) : m_now(start) {}

    double now() const override { return m_now.load(); }
    bool advancesByItself() const override { return false; }

    void set(double seconds) { m_now.store(seconds); }
    void advanceBy(double seconds) { m_now.store(m_now.load() + seconds); }

private:
    std::atomic<double> m_now;
};

} // namespace platform
