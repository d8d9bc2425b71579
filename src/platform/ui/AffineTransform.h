#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

namespace platform {

// A 2-D affine transform in the platform's row-vector form:
//   x' = a*x + c*y + tx,   y' = b*x + d*y + ty.
// A view's transform applies about its centre and never moves the centre.
// Positive rotation angles turn clockwise on screen (y grows downwards).
class AffineTransform {
public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_)
    {
    }

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform rotation(double radians);

    // This transform followed by `next`.
    AffineTransform concatenating(const AffineTransform& next) const;
    AffineTransform translatedBy(double x, double y) const { return translation(x, y).concatenating(*this); }
    AffineTransform scaledBy(double sx, double sy) const { return scale(sx, sy).concatenating(*this); }
    AffineTransform rotatedBy(double radians) const { return rotation(radians).concatenating(*this); }
    // The identity when the transform cannot be inverted, as on the platform.
    AffineTransform inverted() const;

    bool isIdentity() const { return *this == AffineTransform{}; }
    constexpr bool operator==(const AffineTransform&) const = default;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Size apply(Size s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }

    // The parts an animation moves between: scale, rotation and translation.
    // Shear is not kept: no screen animates one.
    struct Parts {
        double scaleX = 1, scaleY = 1, rotation = 0, tx = 0, ty = 0;
    };
    Parts decompose() const;
    static AffineTransform compose(const Parts& parts);
    // The transform `progress` of the way from `from` to `to`, moving each part
    // separately so a turn stays a turn.
    static AffineTransform interpolate(const AffineTransform& from, const AffineTransform& to, double progress);
};

} // namespace platform
