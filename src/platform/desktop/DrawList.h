#pragma once

#include "platform/desktop/TextureKey.h"
#include "platform/desktop/Vertex.h"

#include <cstddef>
#include <cstdint>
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
        // The parts whose polygons it holds, by their places among parts():
        // from the lowest to the highest.
        std::size_t lowestPart = 0;
        std::size_t highestPart = 0;

        // The corners drawn: the triangles' vertices, or the sprite's four.
        std::vector<Vertex> corners() const;
    };

    // What one drawer (a view) put in the frame: a fingerprint of its polygons
    // (corners, colours, texture positions and textures) and the pixels they
    // reach. Two frames whose parts match drew the same pixels there.
    struct Part {
        std::uint64_t id = 0;
        std::uint64_t look = 0;
        float minX = 0, minY = 0, maxX = 0, maxY = 0; // empty while maxX < minX
        bool isEmpty() const { return maxX < minX; }
    };

    // One call made on the list: a part begun or ended, or a polygon added.
    struct Call {
        enum class Kind { BeginPart, EndPart, Polygon };
        Kind kind = Kind::Polygon;
        std::uint64_t id = 0; // the part begun
        TextureKey texture;
        std::vector<Vertex> polygon;
    };

    // A convex polygon, drawn as a fan from its first corner (or as a sprite
    // when it is an upright rectangle).
    void addConvexPolygon(const TextureKey& texture, const std::vector<Vertex>& polygon);

    // While set, every call below is also written to `calls`, so that it can
    // be made again later with the same outcome (see make()); nothing: none.
    void recordInto(std::vector<Call>* calls) { m_recording = calls; }
    std::vector<Call>* recording() const { return m_recording; }
    void make(const Call& call);

    // Polygons added until the matching endPart() belong to the drawer `id`
    // (parts nest: a view's subviews are parts of their own). Polygons added
    // outside every part belong to a part of id 0.
    void beginPart(std::uint64_t id);
    void endPart();
    // The parts in the order they began.
    const std::vector<Part>& parts() const { return m_parts; }

    const std::vector<Batch>& batches() const { return m_batches; }
    // The first batch of the parts from `part` (a place among parts()) on,
    // when no batch holds polygons of both those and earlier parts and none of
    // the earlier ones' comes after theirs: the batches from it on draw those
    // parts and nothing else. Nothing when they are mixed.
    std::optional<std::size_t> firstBatchOfPartsFrom(std::size_t part) const;
    std::size_t triangleCount() const;
    // Every corner of the frame in drawing order.
    std::vector<Vertex> vertices() const;
    void clear();

    // The polygon as a sprite, when it is an upright, unmirrored rectangle of
    // one colour whose texture runs straight along its sides.
    static std::optional<Sprite> asSprite(const std::vector<Vertex>& polygon);

    // Tells textures apart by what they show, for parts' fingerprints.
    static std::uint64_t fingerprint(const TextureKey& texture);

private:
    // Returns the place of the part the polygon went to.
    std::size_t addToPart(const TextureKey& texture, const std::vector<Vertex>& polygon);

    std::vector<Batch> m_batches;
    std::vector<Part> m_parts;
    std::vector<std::size_t> m_openParts;
    std::vector<Call>* m_recording = nullptr;
};

} // namespace platform
