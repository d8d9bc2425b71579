#pragma once

#include "app/ScreenRegistry.h"

#include <memory>
#include <string_view>

// What the dialog handler uses of the navigation stack and the top bar. The
// application registers its implementation (UIController::setScreenStack).
class ScreenStack {
public:
    virtual ~ScreenStack() = default;

    // The screen on top, or null when the stack is empty.
    virtual std::shared_ptr<platform::ViewController> topScreen() = 0;
    virtual void popTopScreen() = 0;
    // Makes a screen of `className` (ScreenRegistry) and pushes it, animated.
    virtual void pushScreen(std::string_view className) = 0;

    // Top bar: whether the notice label is hidden, and showing the title label.
    virtual bool isServerInfoHidden() = 0;
    virtual void showWindowTitle() = 0;

    // The screen on top when it implements `Screen`, else null (see ScreenRegistry::asTop).
    template <class Screen>
    std::shared_ptr<Screen> top()
    {
        return ScreenRegistry::asTop<Screen>(topScreen());
    }
};
