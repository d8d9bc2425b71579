/*
 * Breaks triangles into smaller ones until each passes a bound on area times texel coordinate.
 * split() reads the corners in threes, through the indices when there are any, and hands each
 * complete triangle to cut(). That recurses: it keeps what fits() accepts and otherwise halves the
 * longest side. The pieces land in the output where their triangle would have been, so the drawing
 * order holds.
 */
#include "platform/desktop/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace platform {

namespace {

// The renderer works on half pixels, so its doubled signed area is eight times
// the area in pixels; half of the 32-bit range is kept as a margin.
constexpr double areaUnitsPerPixel = 8;
constexpr double largestProduct = 1 << 30;
// Each cut halves a triangle; this many cuts make any triangle on a screen fit.
constexpr int deepestCut = 24;

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b)
{
    // The sum is an int, so it cannot wrap, and halves round up: 0 and 255 give 128, 255 and 255
    // stay 255.
    const auto mean = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
        {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b), mean(a.color.a, b.color.a)},
        {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

float squaredLength(const SDL_Vertex& a, const SDL_Vertex& b)
{
    const float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

void cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int width, int height, int depth,
    std::vector<SDL_Vertex>& out)
{
    // At the depth limit a triangle is kept whether it fits or not, which ends the recursion.
    if (depth >= deepestCut || SoftwareTriangles::fits(a, b, c, width, height)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Halve the longest side, so the halves do not grow thin.
    const float ab = squaredLength(a, b), bc = squaredLength(b, c), ca = squaredLength(c, a);
    // Equal sides are settled in the order ab, bc, ca. The midpoint takes the place of one end of
    // the cut side, so both halves keep the winding of the whole.
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = midpoint(a, b);
        cut(a, m, c, width, height, depth + 1, out);
        cut(m, b, c, width, height, depth + 1, out);
    } else if (bc >= ca) {
        const SDL_Vertex m = midpoint(b, c);
        cut(a, b, m, width, height, depth + 1, out);
        cut(a, m, c, width, height, depth + 1, out);
    } else {
        const SDL_Vertex m = midpoint(c, a);
        cut(a, b, m, width, height, depth + 1, out);
        cut(m, b, c, width, height, depth + 1, out);
    }
}

} // namespace

// Legs of 1000 and 500 pixels give an area of 250000, grown to 252004. With coordinates up to 1, a
// 512-texel texture gives 252004 * 8 * 513, about 1.03 billion, which fits under 2^30; a
// 1024-texel one gives about 2.07 billion, so the triangle is cut.
bool SoftwareTriangles::fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth, int textureHeight)
{
    const double area = std::abs(double(b.position.x - a.position.x) * (c.position.y - a.position.y)
                            - double(b.position.y - a.position.y) * (c.position.x - a.position.x))
        / 2;
    // The added texel keeps the factor at one or more, even for coordinates of zero.
    const auto texel = [](float coordinate, int size) { return std::abs(double(coordinate)) * size + 1; };
    const double farthest = std::max({texel(a.tex_coord.x, textureWidth), texel(b.tex_coord.x, textureWidth),
        texel(c.tex_coord.x, textureWidth), texel(a.tex_coord.y, textureHeight), texel(b.tex_coord.y, textureHeight),
        texel(c.tex_coord.y, textureHeight)});
    // Rounding to half pixels may grow a triangle by up to a pixel along each side.
    const double grown = area + std::sqrt(area) * 4 + 4;
    return grown * areaUnitsPerPixel * farthest <= largestProduct;
}

std::vector<SDL_Vertex> SoftwareTriangles::split(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
    int textureWidth, int textureHeight)
{
    std::vector<SDL_Vertex> out;
    split(vertices, indices, textureWidth, textureHeight, out);
    return out;
}

void SoftwareTriangles::split(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
    int textureHeight, std::vector<SDL_Vertex>& out)
{
    // `out` must not be the same vector as `vertices`, which is read after this.
    out.clear();
    const auto at = [&](std::size_t i) -> const SDL_Vertex* {
        if (indices.empty())
            return i < vertices.size() ? &vertices[i] : nullptr;
        if (i >= indices.size() || indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size())
            return nullptr;
        return &vertices[static_cast<std::size_t>(indices[i])];
    };
    const std::size_t corners = indices.empty() ? vertices.size() : indices.size();
    out.reserve(corners);
    // One or two corners left over at the end are ignored: 7 corners make two triangles.
    for (std::size_t i = 0; i + 2 < corners; i += 3) {
        const SDL_Vertex *a = at(i), *b = at(i + 1), *c = at(i + 2);
        // A corner outside the list drops its whole triangle; the others are still drawn.
        if (a && b && c)
            cut(*a, *b, *c, textureWidth, textureHeight, 0, out);
    }
}

} // namespace platform
