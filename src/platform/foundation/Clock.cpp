/*
 * Gives the steady clock's time as fractional seconds, unaffected by wall-clock changes, from one
 * instance built on first use.
 */
#include "platform/foundation/Clock.h"

#include <chrono>

namespace platform {

namespace {

class SteadyClock final : public Clock {
public:
    double now() const override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace

Clock& Clock::real()
{
    static SteadyClock clock;
    return clock;
}

} // namespace platform
