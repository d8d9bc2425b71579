#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Size.h"

#include <algorithm>
#include <span>

namespace platform {

class AffineTransform;

// An origin and a size. A rect with a negative size is read as the standardised
// rect covering the same area, as the platform does.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}

    constexpr bool operator==(const Rect&) const = default;

    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return size.width < 0 ? -size.width : size.width; }
    double height() const { return size.height < 0 ? -size.height : size.height; }
    Point center() const { return {midX(), midY()}; }
    bool isEmpty() const { return size.width == 0 || size.height == 0; }

    Rect standardized() const { return {minX(), minY(), width(), height()}; }
    // The platform's test: the minimum edges are inside, the maximum edges are not,
    // so two touching frames never both contain a point.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    // Both edges inside, for rules that count a point on the far edge as in.
    bool containsInclusive(Point p) const
    {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    bool intersects(const Rect& o) const
    {
        return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
    }
    Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
    // Grows (negative) or shrinks (positive) the rect on every side.
    Rect insetBy(double dx, double dy) const
    {
        Rect s = standardized();
        return {s.origin.x + dx, s.origin.y + dy, s.size.width - 2 * dx, s.size.height - 2 * dy};
    }
    Rect unionWith(const Rect& o) const
    {
        const double x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        return {x0, y0, std::max(maxX(), o.maxX()) - x0, std::max(maxY(), o.maxY()) - y0};
    }
    // The bounding box of the rect carried through `t`.
    Rect applying(const AffineTransform& t) const;
    // The smallest rect holding every one of `points` (at least one).
    static Rect enclosing(std::span<const Point> points);
};

} // namespace platform
