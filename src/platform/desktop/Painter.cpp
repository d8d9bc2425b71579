#include "platform/desktop/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {

namespace {

// A texture under perspective is cut into this many cells a side, so that the
// screen's straight-line interpolation inside each cell stays close to true.
constexpr int perspectiveCells = 8;

std::uint8_t channel(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

int cornerSteps(double radiusPixels)
{
    return std::clamp(static_cast<int>(std::ceil(radiusPixels / 2)), 2, 16);
}

// How far a rounded shape's edge fades, in window pixels, inside its exact
// edge (nothing is drawn past it): the screen has no anti-aliasing of its own,
// and a curve drawn without it shows steps.
constexpr double kEdgeFade = 1.0;

// A closed convex outline on screen moved across its edges by `distance`
// pixels (outward when positive), each corner along its mitre. Repeated points
// (a corner of radius 0) move with their neighbours' edges.
std::vector<Vertex> movedOutline(const std::vector<Vertex>& ring, double distance, Rgba color)
{
    const std::size_t n = ring.size();
    double cx = 0, cy = 0;
    for (const Vertex& v : ring) {
        cx += v.x;
        cy += v.y;
    }
    cx /= static_cast<double>(n);
    cy /= static_cast<double>(n);
    // The outward unit normal of the edge from point i to the next distinct one.
    const auto normalFrom = [&](std::size_t i, int step) -> std::optional<Point> {
        const Vertex& a = ring[i];
        for (std::size_t k = 1; k < n; ++k) {
            const Vertex& b = ring[(i + n + static_cast<std::size_t>(step) * k) % n];
            const double dx = b.x - a.x, dy = b.y - a.y;
            const double length = std::hypot(dx, dy);
            if (length < 1e-6)
                continue;
            Point normal { dy / length, -dx / length };
            const double mx = (a.x + b.x) / 2 - cx, my = (a.y + b.y) / 2 - cy;
            if (normal.x * mx + normal.y * my < 0)
                normal = { -normal.x, -normal.y };
            return normal;
        }
        return std::nullopt;
    };
    std::vector<Vertex> moved;
    moved.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vertex v = ring[i];
        v.color = color;
        const auto ahead = normalFrom(i, 1);
        const auto behind = normalFrom(i, -1);
        if (ahead && behind) {
            Point mitre { ahead->x + behind->x, ahead->y + behind->y };
            const double length = std::hypot(mitre.x, mitre.y);
            if (length > 1e-6) {
                mitre = { mitre.x / length, mitre.y / length };
                const double along = std::max(mitre.x * ahead->x + mitre.y * ahead->y, 0.5);
                v.x += static_cast<float>(mitre.x * distance / along);
                v.y += static_cast<float>(mitre.y * distance / along);
            }
        }
        moved.push_back(v);
    }
    return moved;
}

} // namespace

// The band between two outlines of the same number of points, edge by edge.
void Painter::addBand(const std::vector<Vertex>& from, const std::vector<Vertex>& to)
{
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t j = (i + 1) % from.size();
        addPolygon({}, {from[i], from[j], to[j], to[i]});
    }
}

// A convex screen outline filled with its edge faded across kEdgeFade pixels.
void Painter::fillSmooth(const std::vector<Vertex>& outline, Rgba color)
{
    Rgba clear = color;
    clear.a = 0;
    auto solid = movedOutline(outline, -kEdgeFade, color);
    addBand(solid, movedOutline(outline, 0, clear));
    addPolygon({}, std::move(solid));
}

namespace {

} // namespace

Painter::Painter(DrawList& list, const Projection& base, double pixelScale) : m_list(list), m_pixelScale(pixelScale)
{
    m_state.projection = base;
}

void Painter::save() { m_saved.push_back(m_state); }

void Painter::restore()
{
    if (m_saved.empty())
        return;
    m_state = std::move(m_saved.back());
    m_saved.pop_back();
}

void Painter::concat(const Projection& toCurrent) { m_state.projection = toCurrent.then(m_state.projection); }

void Painter::multiplyOpacity(double factor) { m_state.opacity *= std::clamp(factor, 0.0, 1.0); }

void Painter::clipTo(const Rect& rect, double cornerRadius)
{
    std::vector<Point> screen;
    for (const Point& p : roundedOutline(rect, cornerRadius, m_pixelScale)) {
        auto s = m_state.projection.apply(p);
        if (!s) {
            // Part of the outline is behind the eye: nothing inside can be seen sensibly.
            m_state.clip = ClipRegion::polygon({});
            return;
        }
        screen.push_back(*s);
    }
    m_state.clip = m_state.clip.intersected(ClipRegion::polygon(std::move(screen)));
}

std::vector<Point> Painter::roundedOutline(const Rect& rect, double radius, double pixelScale)
{
    const Rect r = rect.standardized();
    radius = std::clamp(radius, 0.0, std::min(r.size.width, r.size.height) / 2);
    if (radius <= 0)
        return {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    return arcOutline(r, radius, cornerSteps(radius * pixelScale));
}

std::vector<Point> Painter::arcOutline(const Rect& r, double radius, int steps)
{
    // Corner centres clockwise from the top left, each sweeping a quarter turn.
    const Point centres[4] = {{r.minX() + radius, r.minY() + radius}, {r.maxX() - radius, r.minY() + radius},
        {r.maxX() - radius, r.maxY() - radius}, {r.minX() + radius, r.maxY() - radius}};
    std::vector<Point> outline;
    outline.reserve(static_cast<std::size_t>(4 * (steps + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        const double start = std::numbers::pi * (1 + corner * 0.5);
        for (int i = 0; i <= steps; ++i) {
            const double angle = start + (std::numbers::pi / 2) * i / steps;
            outline.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    return outline;
}

Rgba Painter::faded(const Color& color) const
{
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * m_state.opacity)};
}

bool Painter::project(const std::vector<Point>& local, std::vector<Vertex>& out, Rgba color) const
{
    out.clear();
    for (const Point& p : local) {
        auto s = m_state.projection.apply(p);
        if (!s)
            return false;
        out.push_back({static_cast<float>(s->x), static_cast<float>(s->y), color, 0, 0});
    }
    return true;
}

void Painter::addPolygon(const TextureKey& texture, std::vector<Vertex> polygon)
{
    polygon = m_state.clip.clip(std::move(polygon));
    m_list.addConvexPolygon(texture, polygon);
}

void Painter::fillRect(const Rect& rect, const Color& color, double cornerRadius)
{
    const Rgba rgba = faded(color);
    if (rgba.a == 0 || rect.isEmpty() || m_state.clip.isEmpty())
        return;
    std::vector<Vertex> polygon;
    if (!project(roundedOutline(rect, cornerRadius, m_pixelScale), polygon, rgba))
        return;
    if (cornerRadius > 0)
        fillSmooth(polygon, rgba);
    else
        addPolygon({}, std::move(polygon));
}

void Painter::fillEllipse(const Rect& rect, const Color& color)
{
    const Rect r = rect.standardized();
    fillRect(r, color, std::min(r.size.width, r.size.height) / 2);
}

void Painter::strokeRect(const Rect& rect, double width, const Color& color, double cornerRadius)
{
    const Rgba rgba = faded(color);
    const Rect outer = rect.standardized();
    if (rgba.a == 0 || width <= 0 || outer.isEmpty() || m_state.clip.isEmpty())
        return;
    width = std::min(width, std::min(outer.size.width, outer.size.height) / 2);
    const double radius = std::clamp(cornerRadius, 0.0, std::min(outer.size.width, outer.size.height) / 2);
    const Rect inner = outer.insetBy(width, width);
    std::vector<Point> outerLine, innerLine;
    if (radius <= 0) {
        outerLine = roundedOutline(outer, 0, m_pixelScale);
        innerLine = roundedOutline(inner, 0, m_pixelScale);
    } else {
        // Both outlines get the same number of corner points so the ring joins
        // them pairwise; an inner corner of radius 0 just repeats its point.
        const int steps = cornerSteps(radius * m_pixelScale);
        outerLine = arcOutline(outer, radius, steps);
        innerLine = arcOutline(inner, std::max(radius - width, 0.0), steps);
    }
    std::vector<Vertex> outerScreen, innerScreen;
    if (radius > 0 && width * m_pixelScale >= 2 && project(outerLine, outerScreen, rgba)
        && project(innerLine, innerScreen, rgba)) {
        // A rounded border fades on both its edges, a thin one less far.
        const double fade = std::min(kEdgeFade, width * m_pixelScale / 4);
        Rgba clear = rgba;
        clear.a = 0;
        const auto outerSolid = movedOutline(outerScreen, -fade, rgba);
        const auto innerSolid = movedOutline(innerScreen, fade, rgba);
        addBand(outerSolid, movedOutline(outerScreen, 0, clear));
        addBand(outerSolid, innerSolid);
        addBand(innerSolid, movedOutline(innerScreen, 0, clear));
        return;
    }
    std::vector<Vertex> quad;
    for (std::size_t i = 0; i < outerLine.size(); ++i) {
        const std::size_t j = (i + 1) % outerLine.size();
        if (project({outerLine[i], outerLine[j], innerLine[j], innerLine[i]}, quad, rgba))
            addPolygon({}, quad);
    }
}

namespace {

// The three spans of a stretchable picture along one axis: fixed, stretched, fixed.
struct Spans {
    double dest[4];
    double source[4];
};

Spans splitByCaps(double destStart, double destLength, double imageLength, double cap)
{
    // The platform stretches the one row or column after the cap.
    double farCap = std::max(0.0, imageLength - cap - 1);
    double nearCap = cap;
    if (nearCap + farCap > destLength && nearCap + farCap > 0) {
        const double shrink = destLength / (nearCap + farCap);
        nearCap *= shrink;
        farCap *= shrink;
    }
    Spans s{};
    s.dest[0] = destStart;
    s.dest[1] = destStart + nearCap;
    s.dest[2] = destStart + destLength - farCap;
    s.dest[3] = destStart + destLength;
    s.source[0] = 0;
    s.source[1] = cap / imageLength;
    s.source[2] = (cap + 1) / imageLength;
    s.source[3] = 1;
    if (cap <= 0) {
        s.source[1] = s.source[2] = 0;
        s.dest[1] = s.dest[2] = destStart;
    }
    return s;
}

} // namespace

void Painter::drawStretched(const TextureKey& texture, const Size& size, int leftCap, int topCap, const Rect& dest,
    const Color& tint)
{
    if ((leftCap <= 0 && topCap <= 0) || size.width <= 0 || size.height <= 0) {
        drawTexture(texture, dest, {0, 0, 1, 1}, tint);
        return;
    }
    const Rect d = dest.standardized();
    const Spans xs = splitByCaps(d.minX(), d.size.width, size.width, leftCap);
    const Spans ys = splitByCaps(d.minY(), d.size.height, size.height, topCap);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs.dest[column], ys.dest[row], xs.dest[column + 1] - xs.dest[column],
                ys.dest[row + 1] - ys.dest[row]};
            if (cell.size.width <= 0 || cell.size.height <= 0)
                continue;
            const Rect source{xs.source[column], ys.source[row], xs.source[column + 1] - xs.source[column],
                ys.source[row + 1] - ys.source[row]};
            // Only the whole picture's edges fade; its pieces meet edge to edge.
            const int edges = (xs.dest[column] <= xs.dest[0] ? kLeftSide : 0) | (xs.dest[column + 1] >= xs.dest[3] ? kRightSide : 0)
                | (ys.dest[row] <= ys.dest[0] ? kTopSide : 0) | (ys.dest[row + 1] >= ys.dest[3] ? kBottomSide : 0);
            drawTexture(texture, cell, source, tint, edges);
        }
    }
}


bool Painter::isTurned() const
{
    const Projection& p = m_state.projection;
    if (!p.isAffine())
        return false;
    // Where the view's axes point on screen: along the screen's own (a quarter
    // or half turn included), a picture's edges fall on whole rows and columns.
    const double xx = std::abs(p.at(0, 0)), xy = std::abs(p.at(0, 1)), yx = std::abs(p.at(1, 0)), yy = std::abs(p.at(1, 1));
    constexpr double upright = 1e-9;
    const bool alongAxes = (xy <= upright * xx && yx <= upright * yy) || (xx <= upright * xy && yy <= upright * yx);
    return !alongAxes;
}

void Painter::drawTexture(const TextureKey& texture, const Rect& dest, const Rect& source, const Color& tint, int edges)
{
    const Rgba rgba = faded(tint);
    const Rect d = dest.standardized();
    if (rgba.a == 0 || d.isEmpty() || m_state.clip.isEmpty())
        return;
    if (edges != 0 && isTurned()) {
        drawTurnedPicture(texture, d, source, rgba, edges);
        return;
    }
    const int cells = m_state.projection.isAffine() ? 1 : perspectiveCells;
    std::vector<Point> local(4);
    std::vector<Vertex> quad;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const double fx0 = double(column) / cells, fx1 = double(column + 1) / cells;
            const double fy0 = double(row) / cells, fy1 = double(row + 1) / cells;
            const double xs[4] = {fx0, fx1, fx1, fx0}, ys[4] = {fy0, fy0, fy1, fy1};
            for (int k = 0; k < 4; ++k)
                local[static_cast<std::size_t>(k)] = {d.minX() + xs[k] * d.size.width, d.minY() + ys[k] * d.size.height};
            if (!project(local, quad, rgba))
                continue;
            for (int k = 0; k < 4; ++k) {
                quad[static_cast<std::size_t>(k)].u = static_cast<float>(source.origin.x + xs[k] * source.size.width);
                quad[static_cast<std::size_t>(k)].v = static_cast<float>(source.origin.y + ys[k] * source.size.height);
            }
            addPolygon(texture, quad);
        }
    }
}

// A turned picture's edges cross the pixels at a slant: the screen would cut
// them to stair steps, so each of its `edges` fades to clear across
// kEdgeFade pixels inside the exact edge, as a rounded shape's does. The
// picture under it shows through by how much of each edge pixel it covers.
void Painter::drawTurnedPicture(const TextureKey& texture, const Rect& d, const Rect& source, Rgba rgba, int edges)
{
    const auto origin = m_state.projection.apply(d.origin);
    const auto acrossX = m_state.projection.apply({d.maxX(), d.minY()});
    const auto acrossY = m_state.projection.apply({d.minX(), d.maxY()});
    if (!origin || !acrossX || !acrossY)
        return;
    const double pixelsX = std::hypot(acrossX->x - origin->x, acrossX->y - origin->y) / d.size.width;
    const double pixelsY = std::hypot(acrossY->x - origin->x, acrossY->y - origin->y) / d.size.height;
    if (pixelsX <= 0 || pixelsY <= 0)
        return;
    const double insetX = std::min(kEdgeFade / pixelsX, d.size.width / 2);
    const double insetY = std::min(kEdgeFade / pixelsY, d.size.height / 2);
    const double outer[4] = {d.minX(), d.minY(), d.maxX(), d.maxY()};
    const double inner[4] = {outer[0] + ((edges & kLeftSide) ? insetX : 0), outer[1] + ((edges & kTopSide) ? insetY : 0),
        outer[2] - ((edges & kRightSide) ? insetX : 0), outer[3] - ((edges & kBottomSide) ? insetY : 0)};
    Rgba clear = rgba;
    clear.a = 0;
    // A corner of the picture (clockwise from its top left) on the outer or
    // the inner rectangle, with its place in the texture.
    const auto corner = [&](int index, bool onInner) -> std::optional<Vertex> {
        const double* box = onInner ? inner : outer;
        const Point local{(index == 1 || index == 2) ? box[2] : box[0], index >= 2 ? box[3] : box[1]};
        const auto screen = m_state.projection.apply(local);
        if (!screen)
            return std::nullopt;
        Vertex v{static_cast<float>(screen->x), static_cast<float>(screen->y), onInner ? rgba : clear, 0, 0};
        v.u = static_cast<float>(source.origin.x + (local.x - d.minX()) / d.size.width * source.size.width);
        v.v = static_cast<float>(source.origin.y + (local.y - d.minY()) / d.size.height * source.size.height);
        return v;
    };
    std::optional<Vertex> outerCorners[4], innerCorners[4];
    for (int k = 0; k < 4; ++k) {
        outerCorners[k] = corner(k, false);
        innerCorners[k] = corner(k, true);
        if (!outerCorners[k] || !innerCorners[k])
            return;
    }
    addPolygon(texture, {*innerCorners[0], *innerCorners[1], *innerCorners[2], *innerCorners[3]});
    // The sides top, right, bottom, left: each runs from corner k to corner k + 1.
    const int sides[4] = {kTopSide, kRightSide, kBottomSide, kLeftSide};
    for (int k = 0; k < 4; ++k) {
        if (!(edges & sides[k]))
            continue;
        const int next = (k + 1) % 4;
        addPolygon(texture, {*outerCorners[k], *outerCorners[next], *innerCorners[next], *innerCorners[k]});
    }
}

double Painter::textPixelScale() const
{
    const double base = m_pixelScale;
    const Projection& projection = m_state.projection;
    if (!projection.isAffine())
        return base;
    const auto origin = projection.apply({0, 0});
    const auto down = projection.apply({0, 1});
    if (!origin || !down)
        return base;
    const double shown = std::hypot(down->x - origin->x, down->y - origin->y);
    if (!(shown > base * 1.05))
        return base;
    return std::clamp(std::round(shown * 4) / 4, base, base * 4);
}

int Painter::textPixelSize(double pointSize) const
{
    return std::max(1, static_cast<int>(std::lround(pointSize * textPixelScale())));
}

} // namespace platform
