#pragma once

#include "platform/foundation/RunLoop.h"

#include <functional>
#include <memory>

namespace platform {

// A scheduled, optionally repeating call on a run loop, invalidated by hand or
// when its owner lets go of it.
class Timer {
public:
    static std::unique_ptr<Timer> scheduled(double intervalSeconds, bool repeats, std::function<void()> fire,
        RunLoop& loop = RunLoop::main());
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void invalidate();
    // False once invalidated, or once a one-shot timer has fired.
    bool isValid() const;
    double timeInterval() const { return m_interval; }

private:
    Timer(RunLoop& loop, double interval) : m_loop(loop), m_interval(interval) {}

    RunLoop& m_loop;
    double m_interval;
    RunLoop::TimerId m_id = 0;
};

} // namespace platform
