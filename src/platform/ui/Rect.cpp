/*
 * Finds axis-aligned bounding boxes, for a transformed rect by way of its corners.
 */
#include "platform/ui/Rect.h"

#include "platform/ui/AffineTransform.h"

namespace platform {

Rect Rect::applying(const AffineTransform& t) const
{
    // All four corners go through, since a turn can make any of them the outermost one.
    const Point corners[4] = {t.apply(Point{minX(), minY()}), t.apply(Point{maxX(), minY()}),
        t.apply(Point{minX(), maxY()}), t.apply(Point{maxX(), maxY()})};
    return enclosing(corners);
}

Rect Rect::enclosing(std::span<const Point> points)
{
    // Reading the first point needs a non-empty span.
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace platform
