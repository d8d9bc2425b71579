#include "platform/desktop/EndSignalWaiter.h"

#include <csignal>
#include <pthread.h>
#include <utility>

namespace platform {

namespace {

sigset_t endSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

void EndSignalWaiter::blockEndSignals()
{
    const sigset_t signals = endSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

EndSignalWaiter::EndSignalWaiter(std::function<void()> onSignal) : m_onSignal(std::move(onSignal))
{
    // The thread starts with both signals blocked, as sigwait needs, whatever
    // the caller's own mask: a signal meant for it is never taken by the
    // default action first.
    const sigset_t signals = endSignals();
    sigset_t callers{};
    pthread_sigmask(SIG_BLOCK, &signals, &callers);
    m_thread = std::thread([this, signals] {
        for (;;) {
            int signal = 0;
            if (sigwait(&signals, &signal) != 0)
                continue;
            if (m_stopping.load())
                return;
            if (m_onSignal)
                m_onSignal();
        }
    });
    pthread_sigmask(SIG_SETMASK, &callers, nullptr);
}

EndSignalWaiter::~EndSignalWaiter()
{
    m_stopping.store(true);
    // Sent to the waiter alone, where it is blocked: its sigwait takes it.
    pthread_kill(m_thread.native_handle(), SIGTERM);
    m_thread.join();
}

} // namespace platform
