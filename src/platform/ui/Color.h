/*
 * A plain value type for colours whose factory functions, apart from the text lookup, are
 * constexpr, so a table of colours can be built at compile time.
 */
#pragma once

#include <optional>
#include <string_view>

namespace platform {

// An RGBA colour, each channel 0..1.
struct Color {
    // All zero by default, so a default Color equals clear().
    double r = 0, g = 0, b = 0, a = 0;

    // Compares channels exactly: rgb(128, 128, 128) gives about 0.502 and so differs from gray(),
    // which is 0.5.
    constexpr bool operator==(const Color&) const = default;
    // Only alpha counts, whatever the other channels hold.
    bool isClear() const { return a == 0; }

    // Red, green and blue run 0..255 but alpha 0..1, and nothing is clamped.
    static constexpr Color rgb(int red, int green, int blue, double alpha = 1.0)
    {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }
    static constexpr Color white(double w, double alpha = 1.0) { return {w, w, w, alpha}; }

    // The platform's named colours, with its values.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color gray() { return {0.5, 0.5, 0.5, 1}; }
    static constexpr Color darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
    static constexpr Color lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 1, 0, 1}; }
    static constexpr Color orange() { return {1, 0.5, 0, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color purple() { return {0.5, 0, 0.5, 1}; }
    static constexpr Color brown() { return {0.6, 0.4, 0.2, 1}; }

    // "red", "clear", ... as above, or "#RRGGBB" / "#RRGGBBAA".
    static std::optional<Color> named(std::string_view name);
};

} // namespace platform
