#include "platform/ui/AnimationCurve.h"

#include <cmath>

namespace platform {

namespace {

// A cubic Bezier timing function from (0,0) to (1,1) through two control
// points, the way the platform defines its curves: find the curve parameter
// whose x is t, then return its y.
double bezier(double x1, double y1, double x2, double y2, double t)
{
    auto coordinate = [](double p1, double p2, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    auto slope = [](double p1, double p2, double s) {
        const double u = 1 - s;
        return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
    };
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double error = coordinate(x1, x2, s) - t;
        if (std::fabs(error) < 1e-7)
            return coordinate(y1, y2, s);
        const double d = slope(x1, x2, s);
        if (std::fabs(d) < 1e-6)
            break;
        s -= error / d;
    }
    // Newton's method stalled: bisect, which always converges on [0, 1].
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 60; ++i) {
        const double x = coordinate(x1, x2, s);
        if (std::fabs(x - t) < 1e-7)
            break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return coordinate(y1, y2, s);
}

} // namespace

double animationProgress(AnimationCurve curve, double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (curve) {
    case AnimationCurve::Linear:
        return t;
    case AnimationCurve::EaseIn:
        return bezier(0.42, 0, 1, 1, t);
    case AnimationCurve::EaseOut:
        return bezier(0, 0, 0.58, 1, t);
    case AnimationCurve::EaseInOut:
        return bezier(0.42, 0, 0.58, 1, t);
    }
    return t;
}

} // namespace platform
