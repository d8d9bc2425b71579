/*
 * Builds 4x4 matrices, multiplies and blends them, and applies them to flat points. Points are
 * rows multiplied from the left, so translation sits in row 4 and a.concatenating(b) applies a
 * first. Builders start from the identity and set only the entries they need or the whole array.
 */
#include "platform/ui/Transform3D.h"

#include <cmath>

namespace platform {

Transform3D Transform3D::fromAffine(const AffineTransform& t)
{
    Transform3D r;
    r.m = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
    return r;
}

Transform3D Transform3D::translation(double x, double y, double z)
{
    Transform3D r;
    r.at(4, 1) = x;
    r.at(4, 2) = y;
    r.at(4, 3) = z;
    return r;
}

Transform3D Transform3D::scale(double sx, double sy, double sz)
{
    Transform3D r;
    r.at(1, 1) = sx;
    r.at(2, 2) = sy;
    r.at(3, 3) = sz;
    return r;
}

Transform3D Transform3D::rotation(double radians, double x, double y, double z)
{
    Transform3D r;
    const double length = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction; returning the identity avoids dividing by zero.
    if (length == 0)
        return r;
    x /= length;
    y /= length;
    z /= length;
    const double c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    // A quarter turn about z has c = 0 and s = 1, so the first row is 0, 1, 0, 0 and the point (1,
    // 0) lands on (0, 1).
    r.m = {t * x * x + c, t * x * y + z * s, t * x * z - y * s, 0, //
        t * x * y - z * s, t * y * y + c, t * y * z + x * s, 0,   //
        t * x * z + y * s, t * y * z - x * s, t * z * z + c, 0,   //
        0, 0, 0, 1};
    return r;
}

Transform3D Transform3D::perspective(double m34)
{
    Transform3D r;
    r.at(3, 4) = m34;
    return r;
}

Transform3D Transform3D::concatenating(const Transform3D& n) const
{
    Transform3D r;
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            double sum = 0;
            for (int k = 1; k <= 4; ++k)
                sum += at(i, k) * n.at(k, j);
            r.at(i, j) = sum;
        }
    }
    return r;
}

bool Transform3D::isAffine() const
{
    return at(1, 3) == 0 && at(1, 4) == 0 && at(2, 3) == 0 && at(2, 4) == 0 && at(3, 1) == 0 && at(3, 2) == 0
        && at(3, 3) == 1 && at(3, 4) == 0 && at(4, 3) == 0 && at(4, 4) == 1;
}

Point Transform3D::apply(Point p) const
{
    const double x = p.x * m[0] + p.y * m[4] + m[12];
    const double y = p.x * m[1] + p.y * m[5] + m[13];
    // With z = 0 row 3 drops out, so m34 alone has no effect here. A move to z = -500 followed by
    // perspective(-1/500) gives w = 2, which halves the point.
    const double w = p.x * m[3] + p.y * m[7] + m[15];
    if (w == 0)
        return {x, y};
    return {x / w, y / w};
}

Transform3D Transform3D::interpolate(const Transform3D& from, const Transform3D& to, double progress)
{
    // Progress is held to 0..1, and the ends return the exact inputs, free of rounding.
    if (progress <= 0)
        return from;
    if (progress >= 1)
        return to;
    Transform3D r;
    for (std::size_t i = 0; i < r.m.size(); ++i)
        r.m[i] = from.m[i] + (to.m[i] - from.m[i]) * progress;
    return r;
}

} // namespace platform
