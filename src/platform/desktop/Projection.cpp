/*
 * Builds 3x3 maps, chains them and sends points through them, dividing by the third value only at
 * the end, so perspective survives chaining.
 */
#include "platform/desktop/Projection.h"

#include <cmath>

namespace platform {

namespace {
// Closer to the eye plane than this, a point is treated as behind it.
constexpr double nearestDepth = 1e-6;
} // namespace

Projection Projection::translation(double x, double y)
{
    Projection p;
    p.m[6] = x;
    p.m[7] = y;
    return p;
}

Projection Projection::scale(double sx, double sy)
{
    Projection p;
    p.m[0] = sx;
    p.m[4] = sy;
    return p;
}

Projection Projection::fromTransform3D(const Transform3D& t)
{
    Projection p;
    // The third row and column are dropped: z is 0 going in and is discarded coming out.
    p.m = {t.at(1, 1), t.at(1, 2), t.at(1, 4), t.at(2, 1), t.at(2, 2), t.at(2, 4), t.at(4, 1), t.at(4, 2), t.at(4, 4)};
    return p;
}

// Order matters: scaling by 2 and then moving by 10 takes x = 3 to 16, the other way round to 26.
Projection Projection::then(const Projection& next) const
{
    Projection out;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += at(r, k) * next.at(k, c);
            out.m[static_cast<std::size_t>(r * 3 + c)] = sum;
        }
    }
    return out;
}

std::optional<Point> Projection::apply(Point p) const
{
    const double w = p.x * m[2] + p.y * m[5] + m[8];
    // Written as a negation so that a NaN depth is refused too.
    if (!(w > nearestDepth))
        return std::nullopt;
    return Point{(p.x * m[0] + p.y * m[3] + m[6]) / w, (p.x * m[1] + p.y * m[4] + m[7]) / w};
}

bool Projection::isAffine() const
{
    return std::abs(m[2]) < 1e-12 && std::abs(m[5]) < 1e-12 && m[8] != 0;
}

} // namespace platform
