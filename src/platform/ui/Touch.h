#pragma once

#include "platform/ui/Point.h"

#include <memory>
#include <vector>

namespace platform {

class View;
class Window;
class GestureRecognizer;

// One finger on the screen, from the moment it goes down until it lifts. It
// stays with the view it first landed on, wherever it moves.
class Touch {
public:
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    Phase phase() const { return m_phase; }
    double timestamp() const { return m_timestamp; }
    // 1 for a single tap, 2 when it lands on the spot of a tap that just ended, ...
    int tapCount() const { return m_tapCount; }
    View* view() const { return m_view.lock().get(); }
    Window* window() const { return m_window; }
    int finger() const { return m_finger; }

    // Where the finger is, in `view`'s coordinates (nullptr: the window's).
    Point locationInView(const View* view) const;
    Point previousLocationInView(const View* view) const;

    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return m_recognizers; }

private:
    friend class Window;

    Phase m_phase = Phase::Began;
    double m_timestamp = 0;
    int m_tapCount = 1;
    int m_finger = 0;
    Point m_location;
    Point m_previous;
    std::weak_ptr<View> m_view;
    Window* m_window = nullptr;
    std::vector<std::shared_ptr<GestureRecognizer>> m_recognizers;
    bool m_deliveredToView = true; // false once a recogniser took it from the view
};

using Touches = std::vector<std::shared_ptr<Touch>>;

} // namespace platform
