#include "platform/desktop/DrawList.h"

namespace platform {

void DrawList::addConvexPolygon(const TextureKey& texture, const std::vector<Vertex>& polygon)
{
    if (polygon.size() < 3)
        return;
    if (m_batches.empty() || !(m_batches.back().texture == texture))
        m_batches.push_back({texture, {}, {}});
    Batch& batch = m_batches.back();
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + i);
        batch.indices.push_back(first + i + 1);
    }
}

std::size_t DrawList::triangleCount() const
{
    std::size_t count = 0;
    for (const Batch& batch : m_batches)
        count += batch.indices.size() / 3;
    return count;
}

} // namespace platform
