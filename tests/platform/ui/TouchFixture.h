#pragma once

#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"
#include "support/MainLoopTest.h"

#include <memory>
#include <vector>

// A phone-sized window on the test's main loop, and a finger to use on it.
// Points are in window coordinates.
class TouchFixture : public testing_support::MainLoopTest {
protected:
    using Phase = platform::Touch::Phase;

    TouchFixture() : window(std::make_shared<platform::Window>(platform::Size{480, 320})) {}

    void press(platform::Point at, int finger = 0) { send(finger, Phase::Began, at); }
    void move(platform::Point to, int finger = 0) { send(finger, Phase::Moved, to); }
    void lift(platform::Point at, int finger = 0) { send(finger, Phase::Ended, at); }
    void tap(platform::Point at)
    {
        press(at);
        lift(at);
    }
    // Presses at `from`, moves to `to` in `steps` equal steps of `secondsPerStep`
    // each, and lifts there.
    void drag(platform::Point from, platform::Point to, int steps = 10, double secondsPerStep = 0.02)
    {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            if (secondsPerStep > 0)
                advance(secondsPerStep);
            move(from + (to - from) * (static_cast<double>(i) / steps));
        }
        lift(to);
    }

    std::shared_ptr<platform::Window> window;

private:
    void send(int finger, Phase phase, platform::Point at) { window->handleTouches({{finger, phase, at}}); }
};
