#pragma once

#include "gallery/checks/PageFailure.h"

#include <optional>

namespace platform {
class Control;
class View;
}

namespace gallery {

// An enabled control a person can see but not tap: a touch at its centre goes to
// another view, or to none. A layer over the whole part of the screen the
// control lies in (a popup's dimming over the window or over a table's stage)
// covers on purpose and is not counted; nor are controls inside a part of the
// screen that takes no touches, or whose centre is scrolled or clipped away.
class ControlReachCheck {
public:
    static std::optional<PageFailure> check(const platform::Control& control, platform::View& window);
};

} // namespace gallery
