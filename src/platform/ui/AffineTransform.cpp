/*
 * Builds, chains, inverts and blends transforms. Blending goes through decompose and compose,
 * which must stay each other's inverse for transforms without shear.
 */
#include "platform/ui/AffineTransform.h"

#include <cmath>

namespace platform {

AffineTransform AffineTransform::rotation(double radians)
{
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

// The translation passes through `n` too: moving by (10, 0) and then scaling by 2 gives tx = 20.
AffineTransform AffineTransform::concatenating(const AffineTransform& n) const
{
    return {a * n.a + b * n.c, a * n.b + b * n.d, c * n.a + d * n.c, c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx,
        tx * n.b + ty * n.d + n.ty};
}

AffineTransform AffineTransform::inverted() const
{
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det))
        return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

AffineTransform::Parts AffineTransform::decompose() const
{
    Parts p;
    p.scaleX = std::hypot(a, b);
    p.rotation = std::atan2(b, a);
    // Taking the sign from the determinant keeps mirroring: scale(2, -3) has determinant -6,
    // giving scaleY -3. A zero scaleX would divide by zero, so d stands in.
    p.scaleY = p.scaleX == 0 ? d : (a * d - b * c) / p.scaleX;
    p.tx = tx;
    p.ty = ty;
    return p;
}

AffineTransform AffineTransform::compose(const Parts& p)
{
    const double cs = std::cos(p.rotation), sn = std::sin(p.rotation);
    return {p.scaleX * cs, p.scaleX * sn, -p.scaleY * sn, p.scaleY * cs, p.tx, p.ty};
}

AffineTransform AffineTransform::interpolate(const AffineTransform& from, const AffineTransform& to, double t)
{
    // The ends are returned untouched, so any shear they have survives there, though not in
    // between.
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    const Parts f = from.decompose(), e = to.decompose();
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return compose({mix(f.scaleX, e.scaleX), mix(f.scaleY, e.scaleY), mix(f.rotation, e.rotation), mix(f.tx, e.tx),
        mix(f.ty, e.ty)});
}

} // namespace platform
