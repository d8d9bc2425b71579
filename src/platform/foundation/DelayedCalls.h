#pragma once

#include "platform/foundation/RunLoop.h"

#include <memory>
#include <string_view>

namespace platform {

// The delayed calls of one owner (a screen, a view, a handler), kept as a
// member. Calls are named after the action they perform, so that an owner can
// withdraw "the pending blink step" without touching its other calls. When the
// owner goes, every call still pending goes with it: a delayed call never reaches
// a destroyed owner.
class DelayedCalls {
public:
    explicit DelayedCalls(RunLoop& loop = RunLoop::main()) : m_loop(loop) {}
    ~DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Runs `call` on the loop after `delaySeconds` unless cancelled first.
    RunLoop::TimerId perform(std::string_view action, double delaySeconds, RunLoop::Task call);
    // Withdraws the pending calls of one action, or all of them.
    void cancel(std::string_view action);
    void cancelAll();
    bool isPending(std::string_view action) const;

    // Expires when the owner goes. For work posted from elsewhere that must be
    // dropped rather than run against a destroyed owner.
    std::weak_ptr<const void> alive() const { return m_alive; }

private:
    RunLoop& m_loop;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

} // namespace platform
