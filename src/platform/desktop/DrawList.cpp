#include "platform/desktop/DrawList.h"

namespace platform {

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
    if (auto sprite = asSprite(polygon)) {
        m_batches.push_back({texture, {}, {}, sprite});
        return;
    }
    if (m_batches.empty() || m_batches.back().sprite || !(m_batches.back().texture == texture))
        m_batches.push_back({texture, {}, {}, std::nullopt});
    Batch& batch = m_batches.back();
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + i);
        batch.indices.push_back(first + i + 1);
    }
}

std::vector<Vertex> DrawList::Batch::corners() const
{
    if (!sprite)
        return vertices;
    const Sprite& s = *sprite;
    return {{s.x, s.y, s.color, s.u0, s.v0}, {s.x + s.width, s.y, s.color, s.u1, s.v0},
        {s.x + s.width, s.y + s.height, s.color, s.u1, s.v1}, {s.x, s.y + s.height, s.color, s.u0, s.v1}};
}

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
