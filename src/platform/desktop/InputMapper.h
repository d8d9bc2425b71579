#pragma once

#include "platform/ui/Size.h"
#include "platform/ui/Window.h"

#include <optional>
#include <vector>

namespace platform {

// Turns the mouse into fingers on the device's screen. The left button is one
// finger. With the second-finger key held when the button goes down, a second
// finger lands at the point mirrored through the screen's centre and moves
// mirrored with the first (a pinch, or two places pressed at once); both lift
// together. Positions are in the screen's points.
class InputMapper {
public:
    static constexpr int primaryFinger = 0;
    static constexpr int secondFinger = 1;

    explicit InputMapper(Size screen) : m_screen(screen) {}
    // The screen turned (upright or back).
    void setScreen(Size screen) { m_screen = screen; }

    std::vector<Window::TouchInput> buttonDown(Point at, bool withSecondFinger);
    std::vector<Window::TouchInput> moved(Point at);
    std::vector<Window::TouchInput> buttonUp(Point at);
    // The window lost the mouse (focus gone, button released outside): every
    // finger down is cancelled.
    std::vector<Window::TouchInput> cancel();

    bool isDown() const { return m_down; }
    bool hasSecondFinger() const { return m_second; }
    Point mirrored(Point p) const { return {m_screen.width - p.x, m_screen.height - p.y}; }

private:
    std::vector<Window::TouchInput> step(Touch::Phase phase, Point at);

    Size m_screen;
    bool m_down = false;
    bool m_second = false;
    Point m_last;
};

} // namespace platform
