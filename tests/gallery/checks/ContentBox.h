#pragma once

#include "platform/ui/Rect.h"

#include <optional>

namespace platform {
class View;
}

namespace gallery {

// What of a view shows content, in window coordinates: a label's text, a
// picture, a control that draws something. Panels and backgrounds are not
// content; nothing when the view shows none.
class ContentBox {
public:
    static std::optional<platform::Rect> inWindow(const platform::View& view);
    // The part of the window a page fills with the view: its content, or the
    // whole of a list, a text or a web page (what they show scrolls in them).
    static std::optional<platform::Rect> filledArea(const platform::View& view);
};

} // namespace gallery
