/*
 * Collects a frame's polygons into two records at once: batches, which say what to draw and in
 * which order, and parts, which say what each drawer contributed and where. A polygon first goes
 * into the fingerprint and box of the innermost open part, then becomes a sprite batch of its own
 * or joins the last triangle batch. Batches remember the range of parts they hold, which lets the
 * end of a frame be drawn alone. Calls can be recorded on the way in and made again through the
 * same functions.
 */
#include "platform/desktop/DrawList.h"

#include "platform/desktop/LookHash.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string>

namespace platform {

namespace {

// The look each part starts from, so two parts without polygons have equal looks.
constexpr std::uint64_t emptyLook = 0xcbf29ce484222325ull;

using lookhash::bitsOf;
using lookhash::mix;

} // namespace

// The open parts are places in m_parts and mean nothing once that is emptied. A recording stays
// set, and the clearing itself is not written to it.
void DrawList::clear()
{
    m_batches.clear();
    m_parts.clear();
    m_openParts.clear();
}

// Goes through the public calls, so a replayed call is recorded again while a recording is set.
// `call` must therefore not be an element of the vector being recorded into, which may move its
// elements as it grows.
void DrawList::make(const Call& call)
{
    switch (call.kind) {
    case Call::Kind::BeginPart:
        beginPart(call.id);
        break;
    case Call::Kind::EndPart:
        endPart();
        break;
    case Call::Kind::Polygon:
        addConvexPolygon(call.texture, call.polygon);
        break;
    }
}

void DrawList::beginPart(std::uint64_t id)
{
    if (m_recording)
        m_recording->push_back({Call::Kind::BeginPart, id, {}, {}});
    // The box starts inside out, with minimum 1 and maximum 0, which is what Part::isEmpty() looks
    // for. The stack below keeps places rather than pointers because m_parts may move when it
    // grows.
    m_parts.push_back({id, emptyLook, 1, 1, 0, 0});
    m_openParts.push_back(m_parts.size() - 1);
}

void DrawList::endPart()
{
    if (m_recording)
        m_recording->push_back({Call::Kind::EndPart, 0, {}, {}});
    // An end without a matching begin is recorded but otherwise ignored.
    if (!m_openParts.empty())
        m_openParts.pop_back();
}

// Each kind of texture starts from a different number, so that a file and a text line with the
// same string are mixed differently. A null image has a fixed value of its own.
std::uint64_t DrawList::fingerprint(const TextureKey& texture)
{
    const std::hash<std::string> text;
    if (const auto* file = std::get_if<PictureFile>(&texture))
        return mix(mix(1, text(file->path)), std::bit_cast<std::uint64_t>(file->size.width) ^ std::bit_cast<std::uint64_t>(file->size.height));
    if (const auto* image = std::get_if<std::shared_ptr<const Image>>(&texture)) {
        if (!*image)
            return 2;
        // The address alone could be a new picture where a freed one was.
        const Image& picture = **image;
        std::uint64_t hash = mix(3, reinterpret_cast<std::uintptr_t>(&picture));
        hash = mix(hash, text(picture.name()));
        hash = mix(hash, picture.data().size());
        hash = mix(hash, reinterpret_cast<std::uintptr_t>(picture.data().data()));
        return mix(hash, std::bit_cast<std::uint64_t>(picture.size().width) ^ std::bit_cast<std::uint64_t>(picture.size().height));
    }
    if (const auto* line = std::get_if<TextKey>(&texture))
        return mix(mix(mix(4, text(line->text)), line->bold ? 1 : 0), static_cast<std::uint64_t>(line->pixelSize));
    return 0;
}

std::size_t DrawList::addToPart(const TextureKey& texture, const std::vector<Vertex>& polygon)
{
    if (m_openParts.empty()) {
        // Drawing outside any drawer's part: a part of its own, continued while
        // nothing else begins.
        if (m_parts.empty() || m_parts.back().id != 0)
            m_parts.push_back({0, emptyLook, 1, 1, 0, 0});
    }
    // The innermost open part gets the polygon. A view that draws again after a subview's part has
    // ended adds to its own earlier part, so places do not always rise from polygon to polygon.
    const std::size_t place = m_openParts.empty() ? m_parts.size() - 1 : m_openParts.back();
    Part& part = m_parts[place];
    std::uint64_t look = mix(part.look, fingerprint(texture));
    // The corner count goes in as well, marking where one polygon's corners stop.
    look = mix(look, polygon.size());
    for (const Vertex& v : polygon) {
        look = mix(look, bitsOf(v.x) << 32 | bitsOf(v.y));
        look = mix(look, bitsOf(v.u) << 32 | bitsOf(v.v));
        // Packs the colour into one number: 255, 0, 0, 128 becomes 0xFF000080.
        look = mix(look, std::uint64_t(v.color.r) << 24 | std::uint64_t(v.color.g) << 16 | std::uint64_t(v.color.b) << 8 | v.color.a);
        // The first corner replaces the inside-out box; later ones widen it. Corners (10, 20),
        // (30, 20), (30, 25) leave x from 10 to 30 and y from 20 to 25.
        if (part.isEmpty()) {
            part.minX = part.maxX = v.x;
            part.minY = part.maxY = v.y;
        } else {
            part.minX = std::min(part.minX, v.x);
            part.maxX = std::max(part.maxX, v.x);
            part.minY = std::min(part.minY, v.y);
            part.maxY = std::max(part.maxY, v.y);
        }
    }
    part.look = look;
    return place;
}

// Corners are compared exactly, so a slightly turned rectangle stays triangles, as does one
// without width or height. (10, 20), (30, 20), (30, 25), (10, 25) gives x 10, y 20, width 20,
// height 5. Corner 2 lies opposite corner 0 and supplies u1 and v1.
std::optional<DrawList::Sprite> DrawList::asSprite(const std::vector<Vertex>& p)
{
    if (p.size() != 4)
        return std::nullopt;
    // Corners clockwise from the top left, as rectangles are built.
    const bool upright = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x
        && p[0].x < p[1].x && p[1].y < p[2].y;
    const bool oneColour = p[0].color == p[1].color && p[0].color == p[2].color && p[0].color == p[3].color;
    const bool straight = p[0].v == p[1].v && p[2].v == p[3].v && p[0].u == p[3].u && p[1].u == p[2].u;
    if (!upright || !oneColour || !straight)
        return std::nullopt;
    return Sprite{p[0].x, p[0].y, p[1].x - p[0].x, p[2].y - p[1].y, p[0].u, p[0].v, p[2].u, p[2].v, p[0].color};
}

void DrawList::addConvexPolygon(const TextureKey& texture, const std::vector<Vertex>& polygon)
{
    if (polygon.size() < 3)
        return;
    if (m_recording)
        m_recording->push_back({Call::Kind::Polygon, 0, texture, polygon});
    const std::size_t part = addToPart(texture, polygon);
    if (auto sprite = asSprite(polygon)) {
        m_batches.push_back({texture, {}, {}, sprite, part, part});
        return;
    }
    // A sprite ends the run of triangles even when the texture is the same; adding to a batch
    // before it would change what is drawn on top.
    if (m_batches.empty() || m_batches.back().sprite || !(m_batches.back().texture == texture))
        m_batches.push_back({texture, {}, {}, std::nullopt, part, part});
    Batch& batch = m_batches.back();
    batch.lowestPart = std::min(batch.lowestPart, part);
    batch.highestPart = std::max(batch.highestPart, part);
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // Indices count from the start of this batch's vertices. A pentagon added after four vertices
    // has first = 4 and gives 4 5 6, 4 6 7 and 4 7 8.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + i);
        batch.indices.push_back(first + i + 1);
    }
}

std::optional<std::size_t> DrawList::firstBatchOfPartsFrom(std::size_t part) const
{
    // With batches holding parts 0-0, 0-1 and 2-2, asking for part 2 gives batch 2, while asking
    // for part 1 gives nothing, because batch 1 also holds part 0. When no batch reaches `part`,
    // the result is the number of batches, meaning nothing to draw.
    const auto first = std::find_if(m_batches.begin(), m_batches.end(), [part](const Batch& batch) { return batch.highestPart >= part; });
    if (std::any_of(first, m_batches.end(), [part](const Batch& batch) { return batch.lowestPart < part; }))
        return std::nullopt;
    return static_cast<std::size_t>(first - m_batches.begin());
}

std::vector<Vertex> DrawList::Batch::corners() const
{
    if (!sprite)
        return vertices;
    const Sprite& s = *sprite;
    // Same corner order as asSprite() reads: clockwise from the top left.
    return {{s.x, s.y, s.color, s.u0, s.v0}, {s.x + s.width, s.y, s.color, s.u1, s.v0},
        {s.x + s.width, s.y + s.height, s.color, s.u1, s.v1}, {s.x, s.y + s.height, s.color, s.u0, s.v1}};
}

// Indices are not applied: a polygon's corners appear once each, not once per triangle.
std::vector<Vertex> DrawList::vertices() const
{
    std::vector<Vertex> all;
    for (const Batch& batch : m_batches) {
        const auto corners = batch.corners();
        all.insert(all.end(), corners.begin(), corners.end());
    }
    return all;
}

std::size_t DrawList::triangleCount() const
{
    std::size_t count = 0;
    for (const Batch& batch : m_batches)
        count += batch.sprite ? 2 : batch.indices.size() / 3;
    return count;
}

} // namespace platform
