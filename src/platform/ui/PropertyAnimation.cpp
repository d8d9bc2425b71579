/*
 * Turns the clock time into a position along an animation's curve and blends two values of one
 * kind at that position. A position comes from progressAt, which gives nothing outside the running
 * span.
 */
#include "platform/ui/PropertyAnimation.h"

#include <cmath>

namespace platform {

std::optional<double> PropertyAnimation::progressAt(double now) const
{
    if (now < begin || now >= end())
        return std::nullopt;
    if (duration <= 0)
        return 1.0;
    // The fraction restarts the curve for each repeat: with begin 10, duration 2 and repeatCount
    // 3, a `now` of 15 gives 2.5, so the third run is at 0.5.
    const double elapsed = (now - begin) / duration;
    return animationProgress(curve, elapsed - std::floor(elapsed));
}

AnimationValue interpolateAnimationValue(const AnimationValue& from, const AnimationValue& to, double t)
{
    if (from.index() != to.index())
        return from;
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    if (auto* a = std::get_if<double>(&from))
        return mix(*a, std::get<double>(to));
    if (auto* a = std::get_if<Point>(&from)) {
        const Point& b = std::get<Point>(to);
        return Point{mix(a->x, b.x), mix(a->y, b.y)};
    }
    // Each edge value blends on its own, so origin and size move together and reach `to` at the
    // same t.
    if (auto* a = std::get_if<Rect>(&from)) {
        const Rect& b = std::get<Rect>(to);
        return Rect{mix(a->origin.x, b.origin.x), mix(a->origin.y, b.origin.y), mix(a->size.width, b.size.width),
            mix(a->size.height, b.size.height)};
    }
    const Transform3D& a = std::get<Transform3D>(from);
    const Transform3D& b = std::get<Transform3D>(to);
    // Flat transforms blend part by part, so a turn animates as a turn.
    if (a.isAffine() && b.isAffine())
        return Transform3D::fromAffine(AffineTransform::interpolate(a.affine(), b.affine(), t));
    return Transform3D::interpolate(a, b, t);
}

} // namespace platform
