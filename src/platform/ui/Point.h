/*
 * Holds a position or offset as two doubles, with arithmetic done per coordinate.
 */
#pragma once

#include <cmath>

namespace platform {

// A position in points; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(double s) const { return {x * s, y * s}; }
    // From (0, 0) to (3, 4) this gives 5.
    double distanceTo(const Point& o) const { return std::hypot(x - o.x, y - o.y); }
};

} // namespace platform
