#pragma once

#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/Touch.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class Event;
class Window;

// Something that can take touches and keyboard focus: a view or a screen. A
// responder that does not handle a touch passes it on to its next responder
// (a view's superview, or the screen whose root view it is), so a screen sees
// the touches its plain subviews ignore.
//
// Every responder also owns its delayed calls: they are cancelled by action
// name, and never run once the responder is gone.
class Responder {
public:
    Responder() = default;
    virtual ~Responder();
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;

    virtual Responder* nextResponder() const { return nullptr; }

    virtual void touchesBegan(const Touches& touches, const Event& event);
    virtual void touchesMoved(const Touches& touches, const Event& event);
    virtual void touchesEnded(const Touches& touches, const Event& event);
    virtual void touchesCancelled(const Touches& touches, const Event& event);

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // Take the keyboard focus in this responder's window. False when this
    // responder cannot, has no window, or the current one refuses to let go.
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    // Told when the focus arrives or leaves (after the window has switched).
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}

    // The window this responder lives in, if any.
    virtual Window* responderWindow() const { return nullptr; }

    // A call of `action` on this responder after `delaySeconds` (the platform's
    // perform-after-delay). Cancelling by action withdraws only that action.
    void performAfterDelay(std::string_view action, double delaySeconds, std::function<void()> call);
    void cancelPreviousPerformRequests();
    void cancelPreviousPerformRequests(std::string_view action);
    bool hasPendingPerformRequest(std::string_view action) const;
    // Expires with the responder; for callbacks that must not outlive it.
    std::weak_ptr<const void> lifetime() const;

private:
    DelayedCalls& delayedCalls() const;

    mutable std::unique_ptr<DelayedCalls> m_delayedCalls;
};

} // namespace platform
