#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Transform3D.h"

#include <array>
#include <optional>

namespace platform {

// Where a view's points land on screen: a projective map of the plane in the
// platform's row-vector form, [x y 1] * M, then divided by the third value.
//
// A layer's 4x4 transform acts on points of its plane (z = 0), and what it
// draws is flattened into its superview's plane, so only rows and columns
// 1, 2 and 4 of it matter; chaining these 3x3 maps is that flattening.
class Projection {
public:
    static Projection identity() { return {}; }
    static Projection translation(double x, double y);
    static Projection scale(double sx, double sy);
    static Projection fromTransform3D(const Transform3D& t);

    // This map followed by `next`.
    Projection then(const Projection& next) const;

    // Where `p` lands; nothing when it lies behind the eye (a turn so steep that
    // the perspective divides by zero or less).
    std::optional<Point> apply(Point p) const;
    // True when it keeps straight lines evenly spaced (no perspective), so a
    // texture needs no subdivision to look right.
    bool isAffine() const;

    double at(int row, int column) const { return m[static_cast<std::size_t>(row * 3 + column)]; }

private:
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

} // namespace platform
