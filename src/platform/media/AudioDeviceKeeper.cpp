/*
 * Opens the device on demand in use() and closes it from a check that reschedules itself on the
 * loop until the silence has lasted long enough. The state is shared and the loop holds it only
 * weakly, so a check may fire after the keeper is gone. One mutex covers the flags and the
 * device's functions; checkPending keeps a single chain of checks going at a time.
 */
#include "platform/media/AudioDeviceKeeper.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"

#include <mutex>
#include <utility>

namespace platform {

struct AudioDeviceKeeper::State {
    State(Device d, RunLoop& l, double idle) : device(std::move(d)), loop(l), idleSeconds(idle) {}

    // Called with the lock held: has the check run on the loop `delay` seconds
    // from now. Timers are set on the loop's own thread.
    void scheduleCheck(double delay)
    {
        // Weak, so that a waiting timer neither keeps the state alive nor touches it once it is
        // destroyed.
        std::weak_ptr<State> weak = self;
        auto check = [weak] {
            if (auto state = weak.lock())
                state->check();
        };
        if (loop.isCurrentThread())
            loop.schedule(delay, std::move(check));
        else
            loop.post([weak, delay, check = std::move(check)] {
                if (auto state = weak.lock())
                    state->loop.schedule(delay, check);
            });
    }

    // Ends the chain by closing, or sets the next check. With 5 idle seconds and a last sound at
    // 12, a check at 15 finds due = 17 and returns in 2 seconds; had something still been playing
    // at 15, due would be 20.
    void check()
    {
        std::lock_guard lock(mutex);
        if (!open) {
            checkPending = false;
            return;
        }
        const double now = loop.clock().now();
        // Silence is counted from the end of what plays, seen at a check.
        if (device.isPlaying())
            lastSound = now;
        const double due = lastSound + idleSeconds;
        if (now < due) {
            scheduleCheck(due - now);
            return;
        }
        device.close();
        open = false;
        checkPending = false;
    }

    std::mutex mutex;
    Device device;
    RunLoop& loop;
    const double idleSeconds;
    // Weak, since an owning pointer to itself would keep the state alive forever.
    std::weak_ptr<State> self;
    bool open = false;
    bool unavailable = false;
    bool checkPending = false;
    double lastSound = 0;
};

AudioDeviceKeeper::AudioDeviceKeeper(Device device, RunLoop& loop, double idleSeconds)
    : m_state(std::make_shared<State>(std::move(device), loop, idleSeconds))
{
    m_state->self = m_state;
}

AudioDeviceKeeper::~AudioDeviceKeeper()
{
    std::lock_guard lock(m_state->mutex);
    if (m_state->open)
        m_state->device.close();
    m_state->open = false;
    // A check already under way on the loop finds nothing left to do.
    m_state->device = {};
    // Makes a later check return early and refuses any use, now that the device's functions are
    // gone.
    m_state->unavailable = true;
}

bool AudioDeviceKeeper::use(const std::function<void()>& work)
{
    State& state = *m_state;
    std::lock_guard lock(state.mutex);
    if (state.unavailable)
        return false;
    if (!state.open) {
        if (!state.device.open()) {
            // Remembered for good: later calls return false without trying the device again.
            state.unavailable = true;
            return false;
        }
        state.open = true;
    }
    state.lastSound = state.loop.clock().now();
    work();
    // A check already waiting reads the new lastSound when it runs, so a second timer is not
    // needed.
    if (!state.checkPending) {
        state.checkPending = true;
        state.scheduleCheck(state.idleSeconds);
    }
    return true;
}

void AudioDeviceKeeper::inspect(const std::function<void(bool open)>& work)
{
    std::lock_guard lock(m_state->mutex);
    work(m_state->open);
}

bool AudioDeviceKeeper::isOpen() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->open;
}

bool AudioDeviceKeeper::isAvailable() const
{
    std::lock_guard lock(m_state->mutex);
    return !m_state->unavailable;
}

} // namespace platform
