#include "platform/foundation/DelayedCalls.h"

namespace platform {

DelayedCalls::~DelayedCalls()
{
    cancelAll();
}

RunLoop::TimerId DelayedCalls::perform(std::string_view action, double delaySeconds, RunLoop::Task call)
{
    // The weak check covers a call that is already running its turn on the loop
    // while the owner is being torn down by an earlier call of the same turn.
    return m_loop.schedule(
        delaySeconds,
        [alive = alive(), call = std::move(call)] {
            if (!alive.expired())
                call();
        },
        this, action);
}

void DelayedCalls::cancel(std::string_view action)
{
    m_loop.cancelAll(this, action);
}

void DelayedCalls::cancelAll()
{
    m_loop.cancelAll(this);
}

bool DelayedCalls::isPending(std::string_view action) const
{
    return m_loop.hasScheduled(this, action);
}

} // namespace platform
