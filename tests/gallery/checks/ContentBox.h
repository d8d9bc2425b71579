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
};

} // namespace gallery
