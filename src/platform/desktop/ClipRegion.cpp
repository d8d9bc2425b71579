/*
 * Cuts convex polygons to a convex region, for narrowing one region by another and for trimming
 * vertices before they are drawn. polygon() brings the corners into one winding, and the side
 * tests in clipPolygon() and clip() rely on it: a point is inside an edge when its cross product
 * is not negative. Cutting is a template over plain points and vertices, with positionOf() and
 * lerp() overloaded for both.
 */
#include "platform/desktop/ClipRegion.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Shoelace sum: the corners (0,0), (2,0), (2,2), (0,2) give 8 / 2 = 4, and the same corners in
// reverse give -4. With y growing downwards, positive means clockwise on screen.
double signedArea(const std::vector<Point>& p)
{
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

Point positionOf(const Point& p) { return p; }
Point positionOf(const Vertex& v) { return {v.x, v.y}; }

Point lerp(const Point& a, const Point& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

std::uint8_t lerp(std::uint8_t a, std::uint8_t b, double t)
{
    // The difference is taken as int, so falling channels work too: from 200 to 100 at 0.25 gives
    // 175.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Vertex lerp(const Vertex& a, const Vertex& b, double t)
{
    const auto f = static_cast<float>(t);
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f,
        {lerp(a.color.r, b.color.r, t), lerp(a.color.g, b.color.g, t), lerp(a.color.b, b.color.b, t),
            lerp(a.color.a, b.color.a, t)},
        a.u + (b.u - a.u) * f, a.v + (b.v - a.v) * f};
}

// Sutherland-Hodgman: cuts `polygon` by each edge of the convex `clip`, whose
// corners run so that the inside is on the left (positive cross product).
template <class V>
std::vector<V> clipPolygon(std::vector<V> polygon, const std::vector<Point>& clip)
{
    std::vector<V> next;
    for (std::size_t e = 0; e < clip.size() && !polygon.empty(); ++e) {
        const Point& a = clip[e];
        const Point& b = clip[(e + 1) % clip.size()];
        // Grows with the distance from the edge's line, so the values at two corners also tell
        // where their side crosses it.
        const auto side = [&](const V& v) {
            const Point p = positionOf(v);
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        next.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const V& from = polygon[i];
            const V& to = polygon[(i + 1) % polygon.size()];
            const double sFrom = side(from), sTo = side(to);
            if (sFrom >= 0)
                next.push_back(from);
            // The signs differ here, so the divisor cannot be 0. With 3 at one end and -1 at the
            // other, the crossing lies at 3 / 4 of the way.
            if ((sFrom >= 0) != (sTo >= 0))
                next.push_back(lerp(from, to, sFrom / (sFrom - sTo)));
        }
        polygon.swap(next);
    }
    if (polygon.size() < 3)
        polygon.clear();
    return polygon;
}

} // namespace

ClipRegion ClipRegion::polygon(std::vector<Point> corners)
{
    ClipRegion region;
    region.m_unbounded = false;
    const double area = corners.size() >= 3 ? signedArea(corners) : 0;
    // The region is already marked bounded, so returning it without corners makes it empty rather
    // than unlimited.
    if (std::abs(area) < 1e-9)
        return region; // degenerate: nothing shows through
    if (area < 0)
        std::reverse(corners.begin(), corners.end());
    region.m_corners = std::move(corners);
    return region;
}

ClipRegion ClipRegion::intersected(const ClipRegion& other) const
{
    if (other.m_unbounded)
        return *this;
    if (m_unbounded)
        return other;
    return polygon(clipPolygon(other.m_corners, m_corners));
}

std::vector<Vertex> ClipRegion::clip(std::vector<Vertex> polygon) const
{
    if (m_unbounded)
        return polygon.size() >= 3 ? polygon : std::vector<Vertex>{};
    // With no edges to cut by, clipPolygon() would give the polygon back whole.
    if (m_corners.size() < 3)
        return {};
    // Most of what is drawn lies wholly inside: then cutting would give back
    // the same corners, and the cut's copies are not needed.
    bool inside = polygon.size() >= 3;
    // The same side test as in clipPolygon(), so a corner exactly on an edge counts as inside in
    // both.
    for (std::size_t e = 0; e < m_corners.size() && inside; ++e) {
        const Point& a = m_corners[e];
        const Point& b = m_corners[(e + 1) % m_corners.size()];
        for (const Vertex& v : polygon) {
            if ((b.x - a.x) * (v.y - a.y) - (b.y - a.y) * (v.x - a.x) < 0) {
                inside = false;
                break;
            }
        }
    }
    if (inside)
        return polygon;
    return clipPolygon(std::move(polygon), m_corners);
}

} // namespace platform
