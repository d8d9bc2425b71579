#include "platform/desktop/SdlPresenter.h"

#include "platform/desktop/BlendedFill.h"
#include "platform/desktop/LookHash.h"
#include "platform/desktop/SoftwareTriangles.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/TurnedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <variant>
#include <vector>

namespace platform {

namespace {

struct Extent {
    float minX, minY, maxX, maxY;
};

// The least rectangle holding every vertex (at least one).
Extent extentOf(const std::vector<Vertex>& vertices)
{
    Extent e { vertices.front().x, vertices.front().y, vertices.front().x, vertices.front().y };
    for (const Vertex& v : vertices) {
        e.minX = std::min(e.minX, v.x);
        e.maxX = std::max(e.maxX, v.x);
        e.minY = std::min(e.minY, v.y);
        e.maxY = std::max(e.maxY, v.y);
    }
    return e;
}

// Pictures made here and unused for this many frames are dropped.
constexpr std::uint64_t keepFrames = 120;
// Past this many pixels kept, everything made is dropped.
constexpr std::int64_t mostKeptPixels = 16 * 1024 * 1024;
// A turned picture larger than this on screen is left to the screen's own
// drawing, which costs nothing to make.
constexpr std::int64_t mostTurnedPixels = 512 * 512;
// A turned picture is placed to this fraction of a pixel.
constexpr float quartersPerPixel = 4;

using lookhash::bitsOf;
using lookhash::mix;

const std::vector<int> quad{0, 1, 2, 0, 2, 3};

// The pixels a batch may touch, widened by one for the rounding of edges.
DamageTracker::Area reachOf(const DrawList::Batch& batch)
{
    float minX = 0, minY = 0, maxX = -1, maxY = -1;
    if (batch.sprite) {
        const DrawList::Sprite& s = *batch.sprite;
        minX = std::min(s.x, s.x + s.width);
        maxX = std::max(s.x, s.x + s.width);
        minY = std::min(s.y, s.y + s.height);
        maxY = std::max(s.y, s.y + s.height);
    } else {
        for (const Vertex& v : batch.vertices) {
            if (maxX < minX) {
                minX = maxX = v.x;
                minY = maxY = v.y;
                continue;
            }
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
    }
    if (maxX < minX)
        return {};
    DrawList::Part box{0, 0, minX, minY, maxX, maxY};
    return DamageTracker::pixelsOf(box);
}

SDL_Rect toRect(const DamageTracker::Area& area) { return {area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0}; }

// Where SDL puts a copy to a rectangle given in fractions of a pixel.
// The pixels a sprite covers, its origin and size cut to whole pixels as the
// renderer cuts a rectangle of fractions. A side that is not a whole number of
// pixels long (a piece of a stretched picture on a scaled table) ends where its
// own far edge is cut instead, so that two pieces meeting between pixels meet
// without a row of pixels to neither; a side of whole pixels (a picture or a
// text at its own size) keeps its size.
SDL_Rect wholePixels(const DrawList::Sprite& s)
{
    const auto length = [](float start, float size) {
        const float whole = std::round(size);
        if (std::abs(size - whole) < 0.01f)
            return static_cast<int>(whole);
        return static_cast<int>(start + size) - static_cast<int>(start);
    };
    return {static_cast<int>(s.x), static_cast<int>(s.y), length(s.x, s.width), length(s.y, s.height)};
}

// The part of a texture a sprite shows, when it falls on whole pixels.
bool sourceOf(SDL_Texture* texture, const DrawList::Sprite& s, SDL_Rect& source)
{
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float x0 = s.u0 * w, y0 = s.v0 * h, x1 = s.u1 * w, y1 = s.v1 * h;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < 0.01f; };
    if (!whole(x0) || !whole(y0) || !whole(x1) || !whole(y1))
        return false;
    source = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1 - x0)),
        static_cast<int>(std::lround(y1 - y0))};
    return true;
}

} // namespace

bool SdlPresenter::isKeptCut(const DrawList::Batch& batch)
{
    if (batch.sprite || std::holds_alternative<std::monostate>(batch.texture) || batch.vertices.empty() || batch.indices.empty())
        return false;
    float minX = batch.vertices.front().x, minY = batch.vertices.front().y;
    for (const Vertex& v : batch.vertices) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        // Only a picture drawn as it is (no tint, no fading) is copied the
        // same as drawn: a tinted one would be blended by other arithmetic.
        if (!(v.color == Rgba{255, 255, 255, 255}))
            return false;
    }
    // Left of or above the window, the renderer cuts corners to whole pixels
    // the other way (toward zero), so a picture moved there would not match.
    return minX >= 0 && minY >= 0;
}

namespace {

// The batch's polygons, each a fan from its first corner: where each one's
// corners begin among the vertices (and, last, where they end).
void polygonStarts(const DrawList::Batch& batch, std::vector<std::size_t>& starts)
{
    starts.clear();
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
        const auto first = static_cast<std::size_t>(batch.indices[i]);
        if (starts.empty() || starts.back() != first)
            starts.push_back(first);
    }
    starts.push_back(batch.vertices.size());
}

// Whether two convex polygons share more than an edge or a corner (to a
// thousandth of a pixel): a line along one of their sides leaves them apart.
bool overlap(const Vertex* a, std::size_t aCount, const Vertex* b, std::size_t bCount)
{
    constexpr double touching = 1e-3;
    const auto apartAlong = [&](const Vertex* p, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& from = p[i];
            const Vertex& to = p[(i + 1) % count];
            const double nx = double(to.y) - from.y, ny = double(from.x) - to.x;
            const double length = std::hypot(nx, ny);
            if (length < 1e-9)
                continue;
            double aMin = 1e300, aMax = -1e300, bMin = 1e300, bMax = -1e300;
            for (std::size_t k = 0; k < aCount; ++k) {
                const double d = (a[k].x * nx + a[k].y * ny) / length;
                aMin = std::min(aMin, d);
                aMax = std::max(aMax, d);
            }
            for (std::size_t k = 0; k < bCount; ++k) {
                const double d = (b[k].x * nx + b[k].y * ny) / length;
                bMin = std::min(bMin, d);
                bMax = std::max(bMax, d);
            }
            if (aMax <= bMin + touching || bMax <= aMin + touching)
                return true;
        }
        return false;
    };
    return !apartAlong(a, aCount) && !apartAlong(b, bCount);
}

} // namespace

// A see-through pixel drawn twice blends twice: a cut keeps each pixel of one
// polygon only, so its polygons must not overlap (those of a picture under
// perspective, cell by cell, only meet), unless every pixel is opaque.
bool SdlPresenter::coversPixelsOnce(const DrawList::Batch& batch, bool opaqueTexture)
{
    if (opaqueTexture && std::all_of(batch.vertices.begin(), batch.vertices.end(), [](const Vertex& v) { return v.color.a == 255; }))
        return true;
    polygonStarts(batch, m_starts);
    for (std::size_t i = 0; i + 1 < m_starts.size(); ++i) {
        for (std::size_t j = i + 1; j + 1 < m_starts.size(); ++j) {
            if (overlap(&batch.vertices[m_starts[i]], m_starts[i + 1] - m_starts[i], &batch.vertices[m_starts[j]],
                    m_starts[j + 1] - m_starts[j]))
                return false;
        }
    }
    return true;
}

std::size_t SdlPresenter::ScaledKeyHash::operator()(const ScaledKey& key) const
{
    std::uint64_t hash = mix(reinterpret_cast<std::uintptr_t>(key.texture), std::uint64_t(std::uint32_t(key.x)) << 32 | std::uint32_t(key.y));
    hash = mix(hash, std::uint64_t(std::uint32_t(key.w)) << 32 | std::uint32_t(key.h));
    return mix(hash, std::uint64_t(std::uint32_t(key.width)) << 32 | std::uint32_t(key.height));
}

SdlPresenter::SdlPresenter(SDL_Renderer* renderer, TextureCache& textures) : m_renderer(renderer), m_textures(textures)
{
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_textures.setDropListener([this](SDL_Texture* texture) { dropMadeFrom(texture); });
}

SdlPresenter::~SdlPresenter()
{
    m_textures.setDropListener({});
    dropCaches();
}

// A scaled copy or a cut is known by the address of its picture, which a new
// picture may take once this one is destroyed: it goes now, before anything
// can be made from the new one, and nothing else does.
void SdlPresenter::dropMadeFrom(SDL_Texture* texture)
{
    if (m_sources.erase(texture) == 0)
        return;
    const auto madeFrom = [&](auto& item) {
        if (item.second.source != texture)
            return false;
        if (item.second.texture)
            SDL_DestroyTexture(item.second.texture);
        return true;
    };
    std::erase_if(m_scaled, madeFrom);
    std::erase_if(m_cuts, madeFrom);
    std::erase_if(m_turnedCopies, [&](const auto& item) { return item.first.texture == texture; });
    m_unreadPictures.erase(texture);
}

void SdlPresenter::dropCaches()
{
    for (auto& [key, made] : m_shapes)
        SDL_DestroyTexture(made.texture);
    for (auto& [key, made] : m_scaled)
        SDL_DestroyTexture(made.texture);
    for (auto& [key, made] : m_cuts) {
        if (made.texture)
            SDL_DestroyTexture(made.texture);
    }
    m_shapes.clear();
    m_scaled.clear();
    m_cuts.clear();
    m_turnedCopies.clear();
    m_sources.clear();
    m_unreadPictures.clear();
}

bool SdlPresenter::isKeptShape(const DrawList::Batch& batch)
{
    if (batch.sprite || !std::holds_alternative<std::monostate>(batch.texture) || batch.vertices.size() < shapeCorners)
        return false;
    // Only opaque colours land the same copied as drawn: each pixel is either
    // covered (by the last triangle over it) or not. A rounded edge's fade to
    // clear (its corners' smoothing) is kept too: copied, it is a touch darker
    // than drawn, which does not show across a pixel's width.
    return std::all_of(batch.vertices.begin(), batch.vertices.end(), [](const Vertex& v) { return v.color.a == 255 || v.color.a == 0; });
}

void SdlPresenter::draw(const DrawList& list, const std::vector<DamageTracker::Area>& areas, std::size_t drawnAlready)
{
    ++m_frame;
    m_batchesDrawn = 0;
    const auto& batches = list.batches();
    // Textures are looked up only for what reaches an area: a small change
    // does not pay for every text and picture of the window.
    auto& textures = m_batchTextures;
    textures.assign(batches.size(), nullptr);
    m_reach.resize(batches.size());
    const std::size_t from = std::min(drawnAlready, batches.size());
    for (std::size_t i = from; i < batches.size(); ++i) {
        m_reach[i] = reachOf(batches[i]);
        if (std::any_of(areas.begin(), areas.end(), [&](const DamageTracker::Area& area) { return m_reach[i].intersects(area); }))
            textures[i] = m_textures.texture(batches[i].texture);
    }
    for (const DamageTracker::Area& area : areas) {
        const SDL_Rect clip = toRect(area);
        SDL_RenderSetClipRect(m_renderer, &clip);
        std::size_t first = batches.size();
        while (first > from && !covers(batches[first - 1], textures[first - 1], area))
            --first;
        if (first == 0) {
            // Nothing opaque covers the area: it starts black.
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(m_renderer, &clip);
        } else if (first > from) {
            --first;
        }
        for (std::size_t i = first; i < batches.size(); ++i) {
            if (!m_reach[i].intersects(area))
                continue;
            if (!textures[i] && !std::holds_alternative<std::monostate>(batches[i].texture))
                continue; // a text that cannot be drawn: leave it out rather than draw a box
            drawBatch(batches[i], textures[i], area);
            ++m_batchesDrawn;
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    forgetUnused();
}

bool SdlPresenter::covers(const DrawList::Batch& batch, SDL_Texture* texture, const DamageTracker::Area& area) const
{
    if (!batch.sprite || batch.sprite->color.a != 255)
        return false;
    const DrawList::Sprite& s = *batch.sprite;
    if (!texture) {
        if (!std::holds_alternative<std::monostate>(batch.texture))
            return false;
        return s.x <= area.x0 && s.y <= area.y0 && s.x + s.width >= area.x1 && s.y + s.height >= area.y1;
    }
    SDL_Rect source;
    if (!TextureCache::isOpaqueTexture(texture) || !sourceOf(texture, s, source) || source.w <= 0 || source.h <= 0)
        return false;
    const SDL_Rect dest = wholePixels(s);
    return DamageTracker::Area{dest.x, dest.y, dest.x + dest.w, dest.y + dest.h}.contains(area);
}

void SdlPresenter::drawBatch(const DrawList::Batch& batch, SDL_Texture* texture, const DamageTracker::Area& area)
{
    if (batch.sprite) {
        if (!drawSprite(texture, *batch.sprite, area)) {
            if (texture) {
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
            drawTriangles(texture, batch.corners(), quad);
        }
        return;
    }
    if (isKeptShape(batch)) {
        SDL_Rect place;
        if (const Made* picture = shape(batch, place)) {
            copyKept(*picture, place);
            return;
        }
    }
    if (texture && !m_unreadPictures.contains(texture) && drawTurned(batch, texture))
        return;
    if (texture && !m_unreadPictures.contains(texture) && isKeptCut(batch)) {
        SDL_Rect place;
        if (const Made* picture = cut(batch, texture, place)) {
            copyKept(*picture, place);
            return;
        }
    }
    if (texture) {
        // Sprites may have left a tint on the texture; triangles carry their own.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    drawTriangles(texture, batch.vertices, batch.indices);
}

// Copies or fills an upright rectangle; false when its texture area does not
// fall on whole pixels, so triangles must draw it.
bool SdlPresenter::drawSprite(SDL_Texture* texture, const DrawList::Sprite& s, const DamageTracker::Area& area)
{
    if (!texture) {
        const SDL_Rect filled = wholePixels(s);
        if (s.color.a != 255 && blendOnWindow(filled, s.color, area))
            return true;
        SDL_SetRenderDrawBlendMode(m_renderer, s.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, s.color.r, s.color.g, s.color.b, s.color.a);
        SDL_RenderFillRect(m_renderer, &filled);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    SDL_Rect source;
    if (!sourceOf(texture, s, source))
        return false;
    if (source.w <= 0 || source.h <= 0)
        return true;
    // A view's opacity (the alpha of its tint) blends even an opaque picture.
    const SDL_BlendMode blend = TextureCache::isOpaqueTexture(texture) && s.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_Rect whole = wholePixels(s);
    const bool scaled = whole.w != source.w || whole.h != source.h;
    // Scaled whole into a picture of its own, as SDL scales before it blends
    // or copies: cut by the area's edge, and once it is drawn a second frame
    // at that size (the felt, the cards).
    if (scaled && whole.w > 0 && whole.h > 0
        && !DamageTracker::Area{whole.x, whole.y, whole.x + whole.w, whole.y + whole.h}.intersected(area).isEmpty()
        && (!area.contains({whole.x, whole.y, whole.x + whole.w, whole.y + whole.h})
            || m_scaled.contains({texture, source.x, source.y, source.w, source.h, whole.w, whole.h})
            || seenBefore(ScaledKeyHash{}({texture, source.x, source.y, source.w, source.h, whole.w, whole.h})))) {
        if (SDL_Texture* copy = scaledCopy(texture, source, whole.w, whole.h)) {
            SDL_SetTextureBlendMode(copy, blend);
            SDL_SetTextureColorMod(copy, s.color.r, s.color.g, s.color.b);
            SDL_SetTextureAlphaMod(copy, s.color.a);
            SDL_RenderCopy(m_renderer, copy, nullptr, &whole);
            return true;
        }
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, s.color.r, s.color.g, s.color.b);
    SDL_SetTextureAlphaMod(texture, s.color.a);
    SDL_RenderCopy(m_renderer, texture, &source, &whole);
    return true;
}

// The software renderer's own blended fill goes a pixel at a time; the same
// arithmetic over the window's memory is several times faster.
bool SdlPresenter::blendOnWindow(const SDL_Rect& rect, Rgba color, const DamageTracker::Area& area)
{
    if (!m_software || SDL_GetRenderTarget(m_renderer))
        return false;
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_Window* window = SDL_RenderGetWindow(m_renderer);
    if (!window || scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0)
        return false;
    SDL_Rect inside{};
    const SDL_Rect clip = toRect(area);
    if (!SDL_IntersectRect(&rect, &clip, &inside))
        return true;
    // What is queued lands first.
    SDL_RenderFlush(m_renderer);
    return BlendedFill::over(SDL_GetWindowSurface(window), inside, color);
}

void SdlPresenter::drawTriangles(
    SDL_Texture* texture, const std::vector<Vertex>& corners, const std::vector<int>& indices, SDL_BlendMode blend)
{
    m_scratch.resize(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex& v = corners[i];
        m_scratch[i] = {{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    if (m_software && texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        SoftwareTriangles::split(m_scratch, indices, w, h, m_pieces);
        SDL_RenderGeometry(m_renderer, texture, m_pieces.data(), static_cast<int>(m_pieces.size()), nullptr, 0);
        return;
    }
    SDL_RenderGeometry(m_renderer, texture, m_scratch.data(), static_cast<int>(m_scratch.size()),
        indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

const SdlPresenter::Made* SdlPresenter::shape(const DrawList::Batch& batch, SDL_Rect& place)
{
    std::uint64_t key = 0x5eed;
    float minX = batch.vertices.front().x, minY = batch.vertices.front().y, maxX = minX, maxY = minY;
    for (const Vertex& v : batch.vertices) {
        key = mix(key, bitsOf(v.x) << 32 | bitsOf(v.y));
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    for (const Vertex& v : batch.vertices)
        key = mix(key, std::uint64_t(v.color.r) << 16 | std::uint64_t(v.color.g) << 8 | v.color.b);
    for (int index : batch.indices)
        key = mix(key, static_cast<std::uint32_t>(index));
    if (auto found = m_shapes.find(key); found != m_shapes.end()) {
        found->second.lastUsed = m_frame;
        place = found->second.place;
        return &found->second;
    }
    // Moved by whole pixels into a picture of its own, the shape covers the same pixels.
    const int x0 = static_cast<int>(std::floor(std::max(minX, -1e6f))) - 1, y0 = static_cast<int>(std::floor(std::max(minY, -1e6f))) - 1;
    const int x1 = static_cast<int>(std::ceil(std::min(maxX, 1e6f))) + 1, y1 = static_cast<int>(std::ceil(std::min(maxY, 1e6f))) + 1;
    int most = 0;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) == 0)
        most = std::max(info.max_texture_width, info.max_texture_height);
    if (x1 - x0 <= 0 || y1 - y0 <= 0 || (most > 0 && (x1 - x0 > most || y1 - y0 > most)) || std::int64_t(x1 - x0) * (y1 - y0) > mostKeptPixels)
        return nullptr;
    SDL_Texture* picture = beginPicture(SDL_PIXELFORMAT_ARGB8888, x1 - x0, y1 - y0);
    if (!picture)
        return nullptr;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_moved = batch.vertices;
    for (Vertex& v : m_moved) {
        v.x -= static_cast<float>(x0);
        v.y -= static_cast<float>(y0);
    }
    drawTriangles(nullptr, m_moved, batch.indices);
    place = {x0, y0, x1 - x0, y1 - y0};
    Made& made = m_shapes[key] = {picture, place, m_frame, {}, false};
    if (readPicture(picture))
        findMiddle(made);
    endPicture();
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    return &made;
}

// A picture cut to a shape, drawn once into a clear picture of its own, each
// pixel as the picture gives it (not blended), and then blended where it
// stands as drawing it blends it. The shape is known by its corners measured
// from the whole pixel at its top left, so it is the same wherever it stands at
// the same fraction of a pixel; it is made the second frame it is drawn.
const SdlPresenter::Made* SdlPresenter::cut(const DrawList::Batch& batch, SDL_Texture* texture, SDL_Rect& place)
{
    const auto [minX, minY, maxX, maxY] = extentOf(batch.vertices);
    if (maxX > 1e6f || maxY > 1e6f)
        return nullptr;
    // A pixel of margin on each side, as the corners' rounding may reach it.
    const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
    const int x1 = static_cast<int>(std::ceil(maxX)) + 1, y1 = static_cast<int>(std::ceil(maxY)) + 1;
    std::uint64_t key = mix(0xc075, reinterpret_cast<std::uintptr_t>(texture));
    key = mix(key, std::uint64_t(std::uint32_t(x1 - x0)) << 32 | std::uint32_t(y1 - y0));
    for (const Vertex& v : batch.vertices) {
        key = mix(key, bitsOf(v.x - static_cast<float>(x0)) << 32 | bitsOf(v.y - static_cast<float>(y0)));
        key = mix(key, bitsOf(v.u) << 32 | bitsOf(v.v));
        key = mix(key, std::uint64_t(v.color.r) << 24 | std::uint64_t(v.color.g) << 16 | std::uint64_t(v.color.b) << 8 | v.color.a);
    }
    for (int index : batch.indices)
        key = mix(key, static_cast<std::uint32_t>(index));
    place = {x0, y0, x1 - x0, y1 - y0};
    if (auto found = m_cuts.find(key); found != m_cuts.end()) {
        found->second.lastUsed = m_frame;
        return found->second.texture ? &found->second : nullptr;
    }
    if (!seenBefore(key) || std::int64_t(x1 - x0) * (y1 - y0) > mostKeptPixels)
        return nullptr;
    if (!coversPixelsOnce(batch, TextureCache::isOpaqueTexture(texture))) {
        // Drawn as it is, without asking again.
        m_cuts[key] = {nullptr, place, m_frame, {}, false, texture};
        m_sources.insert(texture);
        return nullptr;
    }
    SDL_Texture* picture = beginPicture(SDL_PIXELFORMAT_ARGB8888, x1 - x0, y1 - y0);
    if (!picture)
        return nullptr;
    m_moved = batch.vertices;
    for (Vertex& v : m_moved) {
        v.x -= static_cast<float>(x0);
        v.y -= static_cast<float>(y0);
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    drawTriangles(texture, m_moved, batch.indices, SDL_BLENDMODE_NONE);
    // Copied, a pixel neither opaque nor clear (a picture's soft edge) blends
    // with the window's rounding rather than the triangles': it may differ by
    // a level or two of a channel from the frame that drew it, which does not
    // show. A picture that cannot be read back is not cut again.
    if (!readPicture(picture)) {
        endPicture();
        SDL_DestroyTexture(picture);
        m_unreadPictures.insert(texture);
        m_sources.insert(texture);
        return nullptr;
    }
    Made& made = m_cuts[key] = {picture, place, m_frame, {}, false, texture};
    m_sources.insert(texture);
    ++m_picturesMade;
    findMiddle(made);
    endPicture();
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    return &made;
}

// A picture turned off the screen's axes is drawn here rather than by the
// screen, from its copy scaled to its size there (see TurnedPicture). What is
// drawn is a picture of its own, blended where it stands, and kept: it is
// known by its turn, its size and where it stands within a pixel (to a
// quarter of one), so a picture that slides across the screen is made once
// for each quarter of a pixel it passes and copied after that. The copy's
// pixels are read once and kept with it.
bool SdlPresenter::drawTurned(const DrawList::Batch& batch, SDL_Texture* texture)
{
    if (batch.sprite || batch.vertices.empty())
        return false;
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const auto reach = TurnedPicture::reachOf(batch.vertices, batch.indices, textureWidth, textureHeight);
    if (!reach || std::int64_t(reach->copyWidth) * reach->copyHeight > mostTurnedPixels)
        return false;
    const auto [minX, minY, maxX, maxY] = extentOf(batch.vertices);
    if (minX < -1e6f || minY < -1e6f || maxX > 1e6f || maxY > 1e6f)
        return false;
    // Moved to the nearest quarter of a pixel: an eighth of a pixel at most,
    // which no one sees, for a picture made at most sixteen times as it slides.
    const float shiftX = std::round((minX - std::floor(minX)) * quartersPerPixel) / quartersPerPixel - (minX - std::floor(minX));
    const float shiftY = std::round((minY - std::floor(minY)) * quartersPerPixel) / quartersPerPixel - (minY - std::floor(minY));
    const int x0 = static_cast<int>(std::floor(minX + shiftX)) - 1, y0 = static_cast<int>(std::floor(minY + shiftY)) - 1;
    const int x1 = static_cast<int>(std::ceil(maxX + shiftX)) + 1, y1 = static_cast<int>(std::ceil(maxY + shiftY)) + 1;
    if (std::int64_t(x1 - x0) * (y1 - y0) > mostTurnedPixels)
        return false;
    m_moved = batch.vertices;
    for (Vertex& v : m_moved) {
        v.x += shiftX;
        v.y += shiftY;
    }
    // The corners within the picture, to a 256th of a pixel: the same turned
    // picture anywhere on the screen has the same key whatever the rounding
    // of its place.
    const auto within = [](float offset) { return static_cast<std::uint64_t>(std::lround(double(offset) * 256.0)) & 0xffffffffu; };
    std::uint64_t key = mix(0x7a2d, reinterpret_cast<std::uintptr_t>(texture));
    key = mix(key, std::uint64_t(std::uint32_t(x1 - x0)) << 32 | std::uint32_t(y1 - y0));
    for (const Vertex& v : m_moved) {
        key = mix(key, within(v.x - static_cast<float>(x0)) << 32 | within(v.y - static_cast<float>(y0)));
        key = mix(key, bitsOf(v.u) << 32 | bitsOf(v.v));
        key = mix(key, std::uint64_t(v.color.r) << 24 | std::uint64_t(v.color.g) << 16 | std::uint64_t(v.color.b) << 8 | v.color.a);
    }
    for (int index : batch.indices)
        key = mix(key, static_cast<std::uint32_t>(index));
    const SDL_Rect place{x0, y0, x1 - x0, y1 - y0};
    if (auto found = m_cuts.find(key); found != m_cuts.end() && found->second.texture) {
        found->second.lastUsed = m_frame;
        // Where this one stands: a picture the screen turned keeps a pixel
        // more round it.
        const SDL_Rect& made = found->second.place;
        const SDL_Rect at{x0 - (made.w - place.w) / 2, y0 - (made.h - place.h) / 2, made.w, made.h};
        SDL_RenderCopy(m_renderer, found->second.texture, nullptr, &at);
        return true;
    }
    TurnedCopy* copy = turnedCopy(texture, {reach->x, reach->y, reach->width, reach->height}, reach->copyWidth, reach->copyHeight);
    if (!copy)
        return false;
    if (const auto turn = TurnedPicture::turnOf(m_moved, batch.indices, *reach, textureWidth, textureHeight)) {
        // Turned where it stood the frame before (at rest): what the screen
        // turns is kept and copied from now on.
        if (!seenBefore(key))
            return turnByScreen(*copy, *reach, *turn, 0, 0);
        const SDL_Rect around{x0 - 1, y0 - 1, place.w + 2, place.h + 2};
        SDL_Texture* picture = beginPicture(SDL_PIXELFORMAT_ARGB8888, around.w, around.h);
        if (!picture)
            return turnByScreen(*copy, *reach, *turn, 0, 0);
        const bool turned = turnByScreen(*copy, *reach, *turn, around.x, around.y);
        endPicture();
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(m_renderer, picture, nullptr, &around);
        m_cuts[key] = {picture, around, m_frame, {}, false, texture};
        m_sources.insert(texture);
        ++m_picturesMade;
        return turned;
    }
    const std::vector<std::uint32_t>* pixels = &copy->pixels;
    // The fade across a turned picture's edges stands in for the smoothing
    // done here: every point takes the picture's own tint, and its edges
    // blend by how much of each pixel they cover.
    const Vertex strongest = *std::max_element(
        m_moved.begin(), m_moved.end(), [](const Vertex& a, const Vertex& b) { return a.color.a < b.color.a; });
    for (Vertex& v : m_moved) {
        if (v.color.r == strongest.color.r && v.color.g == strongest.color.g && v.color.b == strongest.color.b)
            v.color.a = strongest.color.a;
    }
    TurnedPicture::draw(m_moved, batch.indices, {pixels->data(), *reach, textureWidth, textureHeight}, x0, y0, place.w,
        place.h, m_turnedPixels);
    ++m_turnedPicturesDrawn;
    SDL_Texture* picture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, place.w, place.h);
    if (!picture)
        return false;
    SDL_UpdateTexture(picture, nullptr, m_turnedPixels.data(), place.w * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(m_renderer, picture, nullptr, &place);
    m_cuts[key] = {picture, place, m_frame, {}, false, texture};
    m_sources.insert(texture);
    ++m_picturesMade;
    return true;
}

// A whole picture turned about its centre is turned by the screen, which
// reads between texels when the picture's scale mode is linear (the window's
// is): a new turn each frame costs a copy's turn, not a smoothing of its own.
// It turns the copy scaled as an upright picture is (the screen's own scaling
// reads between four texels and leaves a card's thin rim out), with a clear
// pixel round it of its edge's colour: the screen reads a texel outside the
// picture as nothing at all, so without it the turned edges step, and with a
// clear black they darken.
bool SdlPresenter::turnByScreen(TurnedCopy& copy, const TurnedPicture::Reach& reach, const TurnedPicture::Turn& turn, int x0, int y0)
{
    const int width = reach.copyWidth, height = reach.copyHeight;
    if (!copy.edged) {
        const int edgedWidth = width + 2, edgedHeight = height + 2;
        std::vector<std::uint32_t> edged(static_cast<std::size_t>(edgedWidth) * static_cast<std::size_t>(edgedHeight));
        for (int y = 0; y < edgedHeight; ++y) {
            const int fromY = std::clamp(y - 1, 0, height - 1);
            for (int x = 0; x < edgedWidth; ++x) {
                const int fromX = std::clamp(x - 1, 0, width - 1);
                std::uint32_t p = copy.pixels[static_cast<std::size_t>(fromY) * static_cast<std::size_t>(width) + static_cast<std::size_t>(fromX)];
                if (x == 0 || y == 0 || x == edgedWidth - 1 || y == edgedHeight - 1)
                    p &= 0x00ffffffu;
                edged[static_cast<std::size_t>(y) * static_cast<std::size_t>(edgedWidth) + static_cast<std::size_t>(x)] = p;
            }
        }
        copy.edged.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, edgedWidth, edgedHeight));
        if (!copy.edged)
            return false;
        SDL_UpdateTexture(copy.edged.get(), nullptr, edged.data(), edgedWidth * 4);
        SDL_SetTextureScaleMode(copy.edged.get(), SDL_ScaleModeLinear);
        ++m_picturesMade;
    }
    SDL_SetTextureColorMod(copy.edged.get(), turn.tint.r, turn.tint.g, turn.tint.b);
    SDL_SetTextureAlphaMod(copy.edged.get(), turn.tint.a);
    // The copy is the picture's size on screen (unless it grows): the clear
    // pixel round it stays a pixel wide.
    const double perTexelX = turn.width / width, perTexelY = turn.height / height;
    const int placeWidth = static_cast<int>(std::lround(turn.width + 2 * perTexelX));
    const int placeHeight = static_cast<int>(std::lround(turn.height + 2 * perTexelY));
    const SDL_Rect place{static_cast<int>(std::lround(turn.centreX - placeWidth / 2.0)) - x0,
        static_cast<int>(std::lround(turn.centreY - placeHeight / 2.0)) - y0, placeWidth, placeHeight};
    // Into a picture of its own (at `x0`, `y0` on the window) its pixels are
    // put as they are, to be blended where the picture is copied.
    SDL_SetTextureBlendMode(copy.edged.get(), SDL_GetRenderTarget(m_renderer) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return SDL_RenderCopyEx(m_renderer, copy.edged.get(), nullptr, &place, turn.degrees, nullptr, SDL_FLIP_NONE) == 0;
}

// `texture`'s part `source` scaled to `width` x `height`, its pixels read back
// once and kept while the picture is drawn turned; none when they cannot be
// read (the picture is then drawn by the screen from now on).
SdlPresenter::TurnedCopy* SdlPresenter::turnedCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height)
{
    const ScaledKey key{texture, source.x, source.y, source.w, source.h, width, height};
    if (auto found = m_turnedCopies.find(key); found != m_turnedCopies.end()) {
        found->second.lastUsed = m_frame;
        return &found->second;
    }
    SDL_Texture* copy = scaledCopy(texture, source, width, height);
    if (!copy)
        return nullptr;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    SDL_SetRenderTarget(m_renderer, copy);
    const bool read = readPicture(copy);
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    if (!read) {
        m_unreadPictures.insert(texture);
        m_sources.insert(texture);
        return nullptr;
    }
    TurnedCopy& kept = m_turnedCopies[key];
    kept.pixels.assign(m_readBack.begin(), m_readBack.end());
    kept.lastUsed = m_frame;
    m_sources.insert(texture);
    return &kept;
}

// The band grows up and down from the middle row's run of opaque (or clear)
// pixels round the centre, as long as every row holds that run; worth it only
// when it covers a good part of the picture.
void SdlPresenter::findMiddle(Made& made)
{
    const int w = made.place.w, h = made.place.h;
    made.middle = {};
    if (w < 8 || h < 8)
        return;
    const auto alpha = [&](int x, int y) { return m_readBack[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] >> 24; };
    const int cx = w / 2, cy = h / 2;
    const Uint32 kind = alpha(cx, cy);
    if (kind != 255 && kind != 0)
        return;
    int left = cx, right = cx + 1;
    while (left > 0 && alpha(left - 1, cy) == kind)
        --left;
    while (right < w && alpha(right, cy) == kind)
        ++right;
    const auto rowHolds = [&](int y) {
        for (int x = left; x < right; ++x) {
            if (alpha(x, y) != kind)
                return false;
        }
        return true;
    };
    int top = cy, bottom = cy + 1;
    while (top > 0 && rowHolds(top - 1))
        --top;
    while (bottom < h && rowHolds(bottom))
        ++bottom;
    if (std::int64_t(right - left) * (bottom - top) * 4 < std::int64_t(w) * h)
        return;
    made.middle = {left, top, right - left, bottom - top};
    made.middleOpaque = kind == 255;
}

bool SdlPresenter::readPicture(SDL_Texture* picture)
{
    int width = 0, height = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
    m_readBack.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_readBack.data(), width * 4) == 0;
}

void SdlPresenter::copyKept(const Made& made, const SDL_Rect& place)
{
    const SDL_Rect& m = made.middle;
    if (m.w <= 0 || m.h <= 0) {
        SDL_RenderCopy(m_renderer, made.texture, nullptr, &place);
        return;
    }
    // Blended above, below, left and right of the middle band; the band copied or left out.
    const SDL_Rect pieces[4] = {{0, 0, place.w, m.y}, {0, m.y + m.h, place.w, place.h - m.y - m.h}, {0, m.y, m.x, m.h},
        {m.x + m.w, m.y, place.w - m.x - m.w, m.h}};
    for (const SDL_Rect& piece : pieces) {
        if (piece.w <= 0 || piece.h <= 0)
            continue;
        const SDL_Rect to{place.x + piece.x, place.y + piece.y, piece.w, piece.h};
        SDL_RenderCopy(m_renderer, made.texture, &piece, &to);
    }
    if (!made.middleOpaque)
        return;
    const SDL_Rect to{place.x + m.x, place.y + m.y, m.w, m.h};
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_renderer, made.texture, &m, &to);
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
}

std::size_t SdlPresenter::keptCuts() const
{
    return static_cast<std::size_t>(std::count_if(m_cuts.begin(), m_cuts.end(), [](const auto& item) { return item.second.texture != nullptr; }));
}

bool SdlPresenter::seenBefore(std::uint64_t key)
{
    auto [sighting, added] = m_sightings.try_emplace(key, Sighting{m_frame, m_frame});
    sighting->second.last = m_frame;
    return !added && sighting->second.first < m_frame;
}

SDL_Texture* SdlPresenter::beginPicture(Uint32 format, int width, int height)
{
    SDL_Texture* picture = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!picture)
        return nullptr;
    SDL_RenderGetClipRect(m_renderer, &m_savedClip);
    m_savedClipped = SDL_RenderIsClipEnabled(m_renderer);
    SDL_SetRenderTarget(m_renderer, picture);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    return picture;
}

void SdlPresenter::endPicture()
{
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(m_renderer, m_savedClipped ? &m_savedClip : nullptr);
}

SDL_Texture* SdlPresenter::scaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height)
{
    const ScaledKey key{texture, source.x, source.y, source.w, source.h, width, height};
    if (auto found = m_scaled.find(key); found != m_scaled.end()) {
        found->second.lastUsed = m_frame;
        return found->second.texture;
    }
    if (std::int64_t(width) * height > mostKeptPixels)
        return nullptr;
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    // Scaled into the picture's own form, as SDL scales before it blends.
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy)
        return nullptr;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetRenderTarget(m_renderer, copy);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(m_renderer, texture, &source, &whole);
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    m_scaled[key] = {copy, whole, m_frame, {}, false, texture};
    m_sources.insert(texture);
    ++m_picturesMade;
    return copy;
}

void SdlPresenter::forgetUnused()
{
    std::int64_t kept = 0;
    const auto stale = [&](auto& item) {
        if (m_frame - item.second.lastUsed <= keepFrames) {
            kept += item.second.texture ? std::int64_t(item.second.place.w) * item.second.place.h : 0;
            return false;
        }
        if (item.second.texture)
            SDL_DestroyTexture(item.second.texture);
        return true;
    };
    std::erase_if(m_shapes, stale);
    std::erase_if(m_scaled, stale);
    std::erase_if(m_cuts, stale);
    std::erase_if(m_sightings, [&](const auto& item) { return m_frame - item.second.last > keepFrames; });
    std::erase_if(m_turnedCopies, [&](const auto& item) { return m_frame - item.second.lastUsed > keepFrames; });
    if (kept > mostKeptPixels)
        dropCaches();
}

} // namespace platform
