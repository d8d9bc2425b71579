#pragma once

#include "platform/desktop/TextureKey.h"
#include "platform/desktop/Vertex.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

// One frame's drawing in order: runs of triangles that sample the same texture,
// and upright rectangles ("sprites") that the screen can copy or fill directly,
// which is much cheaper than triangles when no graphics card helps.
class DrawList {
public:
    // An upright rectangle in window pixels, showing part of its texture (u, v
    // in 0..1) unturned, in one colour.
    struct Sprite {
        float x = 0, y = 0, width = 0, height = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        Rgba color;
    };
    struct Batch {
        TextureKey texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<Sprite> sprite; // set: this entry is one sprite, not triangles

        // The corners drawn: the triangles' vertices, or the sprite's four.
        std::vector<Vertex> corners() const;
    };

    // A convex polygon, drawn as a fan from its first corner (or as a sprite
    // when it is an upright rectangle).
    void addConvexPolygon(const TextureKey& texture, const std::vector<Vertex>& polygon);

    const std::vector<Batch>& batches() const { return m_batches; }
    std::size_t triangleCount() const;
    // Every corner of the frame in drawing order.
    std::vector<Vertex> vertices() const;
    void clear() { m_batches.clear(); }

    // The polygon as a sprite, when it is an upright, unmirrored rectangle of
    // one colour whose texture runs straight along its sides.
    static std::optional<Sprite> asSprite(const std::vector<Vertex>& polygon);

private:
    std::vector<Batch> m_batches;
};

} // namespace platform
