/*
 * Runs a turn clock as a chain of one-second delayed calls, each comparing the current time with
 * the turn's deadline. beginTurn() only sets that deadline; restart() or queueRestart() starts the
 * ticking. The shared "clock" key lets them cancel a pending tick, so that one chain runs at a
 * time.
 */
#include "games/common/ui/TableClock.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "games/common/ui/TurnClock.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"

void TableClock::beginTurn(int32_t seconds)
{
    m_dieTime = TurnClock::dieTimeFor(platform::RunLoop::main().clock().now(), seconds);
}

void TableClock::clear()
{
    m_bar.hide();
    m_dieTime = 0;
}

void TableClock::stop()
{
    m_calls.cancel("clock");
    clear();
}

void TableClock::restart()
{
    m_calls.cancel("clock");
    tick();
}

void TableClock::queueRestart()
{
    m_calls.cancel("clock");
    // The zero delay leaves the first tick to the run loop instead of running it inside the
    // caller.
    m_calls.perform("clock", 0.0, [this] { tick(); });
}

void TableClock::tick()
{
    // A refusal from begin() ends the chain, as no next tick is queued.
    if (!m_steps.begin())
        return;
    const auto now = static_cast<int64_t>(platform::RunLoop::main().clock().now());
    const auto tick = TurnClock::tick(now, m_dieTime);
    if (tick.beep)
        PlaySound::playSoundWithSource(Resources::getInstance().com_onebeep);
    if (tick.expired) {
        // Passes whether a deadline was set at all, 0 meaning none, so it must be read before the
        // reset below.
        m_steps.ranOut(m_dieTime != 0);
        m_dieTime = 0;
    }
    m_calls.perform("clock", 1.0, [this] { this->tick(); });
}
