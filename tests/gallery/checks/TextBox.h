#pragma once

#include "platform/ui/Rect.h"

#include <optional>

namespace platform {
class Label;
}

namespace gallery {

// The box a label's drawn text fills, in window coordinates; nothing when the
// label draws no text.
class TextBox {
public:
    static std::optional<platform::Rect> inWindow(const platform::Label& label);
};

} // namespace gallery
