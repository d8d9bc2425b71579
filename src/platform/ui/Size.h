/*
 * Holds a width and a height, compared exactly and scaled together.
 */
#pragma once

namespace platform {

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(double s) const { return {width * s, height * s}; }
};

} // namespace platform
