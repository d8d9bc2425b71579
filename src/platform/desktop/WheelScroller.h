#pragma once

#include "platform/ui/Point.h"

namespace platform {

class ScrollView;
class Window;

// The mouse wheel scrolls the innermost scroll view under the pointer that can
// move that way, as a finger's drag would, but without bouncing past the edges.
class WheelScroller {
public:
    // Points the content moves for one notch of the wheel.
    static constexpr double pointsPerNotch = 40;

    explicit WheelScroller(Window& window) : m_window(window) {}

    // `notches` as the wheel reports them: positive y turns away from the user
    // (towards the top of the content), positive x to the right. Returns the
    // scroll view that moved, if any.
    ScrollView* scroll(Point at, Point notches);

private:
    Window& m_window;
};

} // namespace platform
