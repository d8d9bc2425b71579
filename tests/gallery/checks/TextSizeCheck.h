#pragma once

#include "gallery/checks/PageFailure.h"

#include <optional>

namespace platform {
class Label;
}

namespace gallery {

// Text drawn too small to read: below 9 points on the phone or 12 on the
// tablet, measured as drawn, after a font shrunk to fit and every scale on the
// way to the window.
class TextSizeCheck {
public:
    static constexpr double kPhoneLeast = 9;
    static constexpr double kTabletLeast = 12;
    static std::optional<PageFailure> check(const platform::Label& label, bool tablet);
    // The font's size as it reaches the window.
    static double drawnSize(const platform::Label& label);
};

} // namespace gallery
