/*
 * Draws textured triangles in software when one affine mapping, leaning off the screen's axes,
 * fits them all. reachOf checks the triangles and gives the texels they touch and the size of copy
 * to read. draw then takes a Copy carrying that Reach and fills an ARGB buffer, while turnOf uses
 * the same Reach to describe the triangles as one turned rectangle, if they are one. Nothing is
 * kept between calls. Neither draw nor turnOf checks the indices, so the lists must be ones that
 * reachOf has accepted.
 */
#include "platform/desktop/TurnedPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Points a pixel is sampled at, along each side.
constexpr int samplesPerSide = 4;
// How far (in pixels) a corner may lie from where one turn for all puts it.
constexpr double cornerTolerance = 0.05;

// Screen place per unit of texture coordinate: x = xu * u + xv * v + x0.
struct Mapping {
    double xu = 0, xv = 0, x0 = 0, yu = 0, yv = 0, y0 = 0;
};

// Solves the two edges from `a` by Cramer's rule, then sets the offset so that `a` lands on
// itself. Corners at (10, 20), (30, 20) and (10, 60) with texture places (0, 0), (1, 0) and (0, 1)
// give det 1, xu 20, yv 40, x0 10, y0 20 and no lean.
std::optional<Mapping> mappingOf(const Vertex& a, const Vertex& b, const Vertex& c)
{
    const double du1 = double(b.u) - a.u, dv1 = double(b.v) - a.v, du2 = double(c.u) - a.u, dv2 = double(c.v) - a.v;
    const double det = du1 * dv2 - du2 * dv1;
    // Corners on one line of the texture fix no single mapping, and the divisions below would blow
    // up.
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    const double dx1 = double(b.x) - a.x, dx2 = double(c.x) - a.x, dy1 = double(b.y) - a.y, dy2 = double(c.y) - a.y;
    Mapping m;
    m.xu = (dx1 * dv2 - dx2 * dv1) / det;
    m.xv = (du1 * dx2 - du2 * dx1) / det;
    m.yu = (dy1 * dv2 - dy2 * dv1) / det;
    m.yv = (du1 * dy2 - du2 * dy1) / det;
    m.x0 = a.x - m.xu * a.u - m.xv * a.v;
    m.y0 = a.y - m.yu * a.u - m.yv * a.v;
    return m;
}

using Premultiplied = std::array<float, 4>; // r, g, b, a, each 0..1, the colour times the alpha

// Places outside the copy repeat its edge texel. The colour is multiplied by the alpha here so
// that clear texels add no colour when neighbours are mixed: 0x80FF0000 becomes red 0.502 with
// alpha 0.502.
Premultiplied texel(const TurnedPicture::Copy& copy, int x, int y)
{
    x = std::clamp(x, 0, copy.reach.copyWidth - 1);
    y = std::clamp(y, 0, copy.reach.copyHeight - 1);
    const std::uint32_t p = copy.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(copy.reach.copyWidth) + static_cast<std::size_t>(x)];
    const float a = float(p >> 24) / 255.0f;
    return {float((p >> 16) & 0xff) / 255.0f * a, float((p >> 8) & 0xff) / 255.0f * a, float(p & 0xff) / 255.0f * a, a};
}

// The copy read between the four texels around texture place (u, v).
Premultiplied sample(const TurnedPicture::Copy& copy, double u, double v)
{
    const TurnedPicture::Reach& r = copy.reach;
    // Texel centres lie at halves, hence the 0.5. For a texture 100 wide with a reach of 40 from
    // texel 20 and a copy 20 wide, u = 0.4 gives (40 - 20) * 20 / 40 - 0.5 = 9.5, halfway between
    // copy texels 9 and 10.
    const double tx = (u * copy.textureWidth - r.x) * r.copyWidth / r.width - 0.5;
    const double ty = (v * copy.textureHeight - r.y) * r.copyHeight / r.height - 0.5;
    // Rounded down rather than cut towards zero: at the left edge tx is -0.5, which must give
    // texel -1 and a share of 0.5, not texel 0 and a negative share.
    const double fx0 = std::floor(tx), fy0 = std::floor(ty);
    const auto fx = static_cast<float>(tx - fx0), fy = static_cast<float>(ty - fy0);
    const int x = static_cast<int>(fx0), y = static_cast<int>(fy0);
    const Premultiplied p00 = texel(copy, x, y), p10 = texel(copy, x + 1, y), p01 = texel(copy, x, y + 1), p11 = texel(copy, x + 1, y + 1);
    Premultiplied out{};
    for (std::size_t k = 0; k < 4; ++k)
        out[k] = (p00[k] * (1 - fx) + p10[k] * fx) * (1 - fy) + (p01[k] * (1 - fx) + p11[k] * fx) * fy;
    return out;
}

std::uint8_t byteOf(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The mapping of the first triangle that has one.
std::optional<Mapping> firstMappingOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices)
{
    std::optional<Mapping> mapping;
    // Triangles without a mapping are passed over, and one or two indices left at the end are
    // ignored.
    for (std::size_t i = 0; i + 2 < indices.size() && !mapping; i += 3)
        mapping = mappingOf(vertices[static_cast<std::size_t>(indices[i])], vertices[static_cast<std::size_t>(indices[i + 1])],
            vertices[static_cast<std::size_t>(indices[i + 2])]);
    return mapping;
}

} // namespace

std::optional<TurnedPicture::Reach> TurnedPicture::reachOf(
    const std::vector<Vertex>& vertices, const std::vector<int>& indices, int textureWidth, int textureHeight)
{
    if (vertices.size() < 3 || indices.size() < 3 || textureWidth <= 0 || textureHeight <= 0)
        return std::nullopt;
    // Checked before the first lookup, since the mapping reads the vertices through these indices.
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
            return std::nullopt;
    }
    const std::optional<Mapping> mapping = firstMappingOf(vertices, indices);
    if (!mapping)
        return std::nullopt;
    const Mapping& m = *mapping;
    double minU = vertices.front().u, maxU = minU, minV = vertices.front().v, maxV = minV;
    for (const Vertex& v : vertices) {
        // Every vertex is tested, even one that no index uses.
        if (std::abs(m.xu * v.u + m.xv * v.v + m.x0 - v.x) > cornerTolerance
            || std::abs(m.yu * v.u + m.yv * v.v + m.y0 - v.y) > cornerTolerance)
            return std::nullopt; // in perspective, or pictures of several turns
        minU = std::min(minU, double(v.u));
        maxU = std::max(maxU, double(v.u));
        minV = std::min(minV, double(v.v));
        maxV = std::max(maxV, double(v.v));
    }
    // Along the screen's axes (a quarter or half turn included) the screen
    // draws the picture as it is: its sides lean by less than the corners'
    // rounding across all it shows.
    const double spanU = maxU - minU, spanV = maxV - minV;
    // How far each texture axis runs along each screen axis over the part shown. A picture 200
    // pixels wide turned by one degree has yu of about 3.5 and is taken; at a hundredth of a
    // degree yu is about 0.03, and it is left to the screen unless its height leans more.
    const double xu = std::abs(m.xu) * spanU, xv = std::abs(m.xv) * spanV, yu = std::abs(m.yu) * spanU, yv = std::abs(m.yv) * spanV;
    if ((yu <= cornerTolerance && xv <= cornerTolerance) || (xu <= cornerTolerance && yv <= cornerTolerance))
        return std::nullopt;
    Reach reach;
    // The small nudge absorbs float rounding: an edge at 12.9995 starts at texel 13, not 12, and a
    // far edge at 40.0004 ends at 40, not 41. The clamps keep at least one texel, inside the
    // texture.
    reach.x = std::clamp(static_cast<int>(std::floor(minU * textureWidth + 1e-3)), 0, textureWidth - 1);
    reach.y = std::clamp(static_cast<int>(std::floor(minV * textureHeight + 1e-3)), 0, textureHeight - 1);
    reach.width = std::clamp(static_cast<int>(std::ceil(maxU * textureWidth - 1e-3)), reach.x + 1, textureWidth) - reach.x;
    reach.height = std::clamp(static_cast<int>(std::ceil(maxV * textureHeight - 1e-3)), reach.y + 1, textureHeight) - reach.y;
    // The length on screen of one texel's step, whatever the turn. A reach of 400 texels at 0.25
    // pixels each gets a copy 100 wide; at 2 pixels each, 800 is cut back to 400.
    const double perTexelX = std::hypot(m.xu, m.yu) / textureWidth, perTexelY = std::hypot(m.xv, m.yv) / textureHeight;
    // Scaled down as an upright picture of that size is; a picture that grows
    // is read between its own texels.
    reach.copyWidth = std::clamp(static_cast<int>(std::lround(reach.width * perTexelX)), 1, reach.width);
    reach.copyHeight = std::clamp(static_cast<int>(std::lround(reach.height * perTexelY)), 1, reach.height);
    return reach;
}

std::optional<TurnedPicture::Turn> TurnedPicture::turnOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
    const Reach& reach, int textureWidth, int textureHeight)
{
    if (vertices.size() < 3 || indices.size() < 3 || textureWidth <= 0 || textureHeight <= 0)
        return std::nullopt;
    const std::optional<Mapping> mapping = firstMappingOf(vertices, indices);
    if (!mapping)
        return std::nullopt;
    const Mapping& m = *mapping;
    const double u0 = double(reach.x) / textureWidth, u1 = double(reach.x + reach.width) / textureWidth;
    const double v0 = double(reach.y) / textureHeight, v1 = double(reach.y + reach.height) / textureHeight;
    // Every corner of the part is drawn: a picture cut to rounded corners or
    // to part of its texels is not all of its reach.
    for (const auto& corner : {std::pair{u0, v0}, std::pair{u1, v0}, std::pair{u1, v1}, std::pair{u0, v1}}) {
        // Compared in texels, so the tolerance is the same for small and large textures.
        const bool drawn = std::any_of(vertices.begin(), vertices.end(), [&](const Vertex& p) {
            return std::abs((p.u - corner.first) * textureWidth) < 0.01 && std::abs((p.v - corner.second) * textureHeight) < 0.01;
        });
        if (!drawn)
            return std::nullopt;
    }
    Turn turn;
    // The fade a painter gives a turned picture's edges is left to the
    // smoothing of the turn: the picture takes its strongest tint throughout.
    turn.tint = vertices.front().color;
    // Only the alpha may differ between corners: alphas of 0 at the rim and 255 inside give 255.
    for (const Vertex& p : vertices) {
        if (p.color.r != turn.tint.r || p.color.g != turn.tint.g || p.color.b != turn.tint.b)
            return std::nullopt;
        turn.tint.a = std::max(turn.tint.a, p.color.a);
    }
    // The dot product of these two edges is near zero when the corners are square, and their cross
    // product is positive when the picture is not mirrored: (100, 0) and (0, 50) give 5000, while
    // a flipped top edge (-100, 0) gives -5000.
    const double ax = m.xu * (u1 - u0), ay = m.yu * (u1 - u0); // the top edge, left to right
    const double bx = m.xv * (v1 - v0), by = m.yv * (v1 - v0); // the left edge, top to bottom
    turn.width = std::hypot(ax, ay);
    turn.height = std::hypot(bx, by);
    if (turn.width < 1e-6 || turn.height < 1e-6)
        return std::nullopt;
    // Square corners, and not mirrored.
    if (std::abs(ax * bx + ay * by) > 1e-3 * turn.width * turn.height || ax * by - ay * bx <= 0)
        return std::nullopt;
    // Screen y grows downwards, so positive angles are clockwise: a top edge running straight down
    // gives 90.
    turn.degrees = std::atan2(ay, ax) * 180.0 / std::numbers::pi;
    const double mu = (u0 + u1) / 2, mv = (v0 + v1) / 2;
    turn.centreX = m.xu * mu + m.xv * mv + m.x0;
    turn.centreY = m.yu * mu + m.yv * mv + m.y0;
    return turn;
}

void TurnedPicture::draw(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Copy& copy, int x0, int y0,
    int width, int height, std::vector<std::uint32_t>& out)
{
    // Cleared before the early return, so a copy without texels leaves a blank picture rather than
    // the buffer's old pixels.
    out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    if (width <= 0 || height <= 0 || copy.reach.copyWidth <= 0 || copy.reach.copyHeight <= 0)
        return;
    constexpr int n = samplesPerSide;
    const int sw = width * n, sh = height * n;
    // Sixteen points a pixel, four floats each: a 100 x 100 picture takes 160,000 points, or 2.56
    // MB.
    std::vector<Premultiplied> points(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh), Premultiplied{});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex* corner[3] = {&vertices[static_cast<std::size_t>(indices[i])], &vertices[static_cast<std::size_t>(indices[i + 1])],
            &vertices[static_cast<std::size_t>(indices[i + 2])]};
        double px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            px[k] = (corner[k]->x - x0) * n;
            py[k] = (corner[k]->y - y0) * n;
        }
        // Twice the area, signed by the winding. The sign is kept for the division below, so
        // triangles of either winding are drawn.
        const double area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
        if (std::abs(area) < 1e-9)
            continue;
        const int fromX = std::max(0, static_cast<int>(std::floor(std::min({px[0], px[1], px[2]}))));
        const int toX = std::min(sw, static_cast<int>(std::ceil(std::max({px[0], px[1], px[2]}))) + 1);
        const int fromY = std::max(0, static_cast<int>(std::floor(std::min({py[0], py[1], py[2]}))));
        const int toY = std::min(sh, static_cast<int>(std::ceil(std::max({py[0], py[1], py[2]}))) + 1);
        for (int y = fromY; y < toY; ++y) {
            const double cy = y + 0.5;
            for (int x = fromX; x < toX; ++x) {
                const double cx = x + 0.5;
                // Each corner's share of the point: the area of the triangle
                // the point makes with the other two, over the whole.
                double w[3];
                for (int k = 0; k < 3; ++k) {
                    const int b = (k + 1) % 3, c = (k + 2) % 3;
                    // The shares add up to 1 inside the triangle, and one turns negative outside
                    // it. For corners (0, 0), (4, 0) and (0, 4) the point (0.5, 0.5) gets 0.75,
                    // 0.125 and 0.125.
                    w[k] = ((px[b] - cx) * (py[c] - cy) - (py[b] - cy) * (px[c] - cx)) / area;
                }
                // The slack lets a point on a shared edge count for both triangles, so that
                // rounding opens no gap between them.
                if (w[0] < -1e-9 || w[1] < -1e-9 || w[2] < -1e-9)
                    continue;
                double u = 0, v = 0, tint[4] = {0, 0, 0, 0};
                for (int k = 0; k < 3; ++k) {
                    u += w[k] * corner[k]->u;
                    v += w[k] * corner[k]->v;
                    tint[0] += w[k] * corner[k]->color.r;
                    tint[1] += w[k] * corner[k]->color.g;
                    tint[2] += w[k] * corner[k]->color.b;
                    tint[3] += w[k] * corner[k]->color.a;
                }
                Premultiplied p = sample(copy, u, v);
                // The tint's alpha scales the colour as well, which keeps the point premultiplied.
                const auto alpha = static_cast<float>(tint[3] / 255.0);
                for (std::size_t k = 0; k < 3; ++k)
                    p[k] *= static_cast<float>(tint[k] / 255.0) * alpha;
                p[3] *= alpha;
                // Stored, not blended: a point that two triangles accept would otherwise be laid
                // down twice and show as a seam in a faded picture.
                points[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)] = p;
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premultiplied sum{};
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const Premultiplied& p = points[static_cast<std::size_t>(y * n + sy) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x * n + sx)];
                    for (std::size_t k = 0; k < 4; ++k)
                        sum[k] += p[k];
                }
            }
            // Points no triangle reached count as clear, which is what smooths the edge. With 8 of
            // 16 points opaque red, the alpha is 0.5 and the pixel becomes 0x80FF0000.
            const float a = sum[3] / float(n * n);
            if (a <= 0)
                continue;
            // Divides by the summed alpha, not by 16, to undo the premultiplying; the check above
            // keeps it from being zero.
            const float scale = 1.0f / sum[3];
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = std::uint32_t(byteOf(a)) << 24
                | std::uint32_t(byteOf(sum[0] * scale)) << 16 | std::uint32_t(byteOf(sum[1] * scale)) << 8 | byteOf(sum[2] * scale);
        }
    }
}

} // namespace platform
