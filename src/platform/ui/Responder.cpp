/*
 * Gives views and screens their default handling of touches, keyboard focus and delayed calls. An
 * unhandled touch climbs the nextResponder chain until one takes it or the chain ends. Focus is
 * kept by the window, so the methods here only check the rules and then ask it to switch. Delayed
 * calls live in an object made on first need, whose token also serves as the responder's lifetime.
 */
#include "platform/ui/Responder.h"

#include "platform/ui/Window.h"

namespace platform {

// The window holds its first responder weakly (through lifetime()), so a
// responder that goes needs no clean-up here.
Responder::~Responder() = default;

void Responder::touchesBegan(const Touches& touches, const Event& event)
{
    if (Responder* next = nextResponder())
        next->touchesBegan(touches, event);
}

void Responder::touchesMoved(const Touches& touches, const Event& event)
{
    if (Responder* next = nextResponder())
        next->touchesMoved(touches, event);
}

void Responder::touchesEnded(const Touches& touches, const Event& event)
{
    if (Responder* next = nextResponder())
        next->touchesEnded(touches, event);
}

void Responder::touchesCancelled(const Touches& touches, const Event& event)
{
    if (Responder* next = nextResponder())
        next->touchesCancelled(touches, event);
}

bool Responder::becomeFirstResponder()
{
    Window* window = responderWindow();
    if (!window || !canBecomeFirstResponder())
        return false;
    return window->makeFirstResponder(this);
}

bool Responder::resignFirstResponder()
{
    Window* window = responderWindow();
    // Not holding the focus counts as success, so callers may resign without checking first.
    if (!window || window->firstResponder() != this)
        return true;
    if (!canResignFirstResponder())
        return false;
    // A null responder leaves the window with no focus.
    return window->makeFirstResponder(nullptr);
}

bool Responder::isFirstResponder() const
{
    Window* window = responderWindow();
    return window && window->firstResponder() == this;
}

DelayedCalls& Responder::delayedCalls() const
{
    // Made on first use, even from const methods such as lifetime(), which is why the member is
    // mutable.
    if (!m_delayedCalls)
        m_delayedCalls = std::make_unique<DelayedCalls>();
    return *m_delayedCalls;
}

void Responder::performAfterDelay(std::string_view action, double delaySeconds, std::function<void()> call)
{
    delayedCalls().perform(action, delaySeconds, std::move(call));
}

void Responder::cancelPreviousPerformRequests()
{
    // Nothing was ever scheduled if the object does not exist, so cancelling does not create one.
    if (m_delayedCalls)
        m_delayedCalls->cancelAll();
}

void Responder::cancelPreviousPerformRequests(std::string_view action)
{
    if (m_delayedCalls)
        m_delayedCalls->cancel(action);
}

bool Responder::hasPendingPerformRequest(std::string_view action) const
{
    return m_delayedCalls && m_delayedCalls->isPending(action);
}

std::weak_ptr<const void> Responder::lifetime() const
{
    // Asking for the token creates the delayed calls if needed; this responder owns them, so the
    // token expires with it.
    return delayedCalls().alive();
}

} // namespace platform
