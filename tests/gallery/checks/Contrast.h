#pragma once

#include "platform/ui/Color.h"

namespace gallery {

// WCAG's relative luminance and contrast ratio of two colours.
class Contrast {
public:
    static double luminance(const platform::Color& colour);
    // From 1 (the same) to 21 (black on white).
    static double ratio(const platform::Color& a, const platform::Color& b);
    // `front` drawn with its alpha over an opaque `back`.
    static platform::Color over(const platform::Color& front, const platform::Color& back);
};

} // namespace gallery
