#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Touch.h"

#include <functional>
#include <memory>

namespace platform {

class Event;
class View;

// Watches the touches that land on its view (or the view's subviews) and
// recognises one gesture in them. The window feeds it every touch before the
// view sees it; once it recognises its gesture it calls its action and, unless
// told otherwise, the view's touches are cancelled.
class GestureRecognizer {
public:
    enum class State { Possible, Began, Changed, Recognized, Cancelled, Failed };
    using Action = std::function<void(GestureRecognizer&)>;

    explicit GestureRecognizer(Action action) : m_action(std::move(action)) {}
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    State state() const { return m_state; }
    View* view() const { return m_view; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool cancelsTouchesInView() const { return m_cancelsTouchesInView; }
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouchesInView = cancels; }
    std::size_t numberOfTouches() const { return m_touches.size(); }
    // The centroid of its touches, in `view`'s coordinates (nullptr: window).
    Point locationInView(const View* view) const;

    virtual void touchesBegan(const Touches& touches, const Event& event);
    virtual void touchesMoved(const Touches& touches, const Event& event);
    virtual void touchesEnded(const Touches& touches, const Event& event);
    virtual void touchesCancelled(const Touches& touches, const Event& event);
    // Back to Possible, once every touch it watched has ended.
    virtual void reset();

protected:
    // Moves to `state`; calls the action on Recognized, Began and Changed.
    void setState(State state);
    const Touches& touches() const { return m_touches; }

private:
    friend class View;
    friend class Window;
    void setView(View* view) { m_view = view; }
    void forget(const Touches& touches);

    Action m_action;
    State m_state = State::Possible;
    View* m_view = nullptr;
    bool m_enabled = true;
    bool m_cancelsTouchesInView = true;
    Touches m_touches;
    Point m_lastLocation;
};

} // namespace platform
