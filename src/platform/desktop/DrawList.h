#pragma once

#include "platform/desktop/TextureKey.h"
#include "platform/desktop/Vertex.h"

#include <cstddef>
#include <vector>

namespace platform {

// One frame's triangles in drawing order, grouped into runs that sample the
// same texture, so the screen takes a handful of calls per frame.
class DrawList {
public:
    struct Batch {
        TextureKey texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    // A convex polygon, drawn as a fan from its first corner.
    void addConvexPolygon(const TextureKey& texture, const std::vector<Vertex>& polygon);

    const std::vector<Batch>& batches() const { return m_batches; }
    std::size_t triangleCount() const;
    void clear() { m_batches.clear(); }

private:
    std::vector<Batch> m_batches;
};

} // namespace platform
