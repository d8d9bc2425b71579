#pragma once

#include "platform/desktop/Vertex.h"
#include "platform/ui/Point.h"

#include <vector>

namespace platform {

// The part of the screen drawing may reach: everything, or a convex polygon in
// window pixels. A clipping view adds its (possibly turned, possibly rounded)
// outline; the intersection of convex outlines stays convex, so a turned view
// clips exactly, not to its bounding box.
class ClipRegion {
public:
    static ClipRegion unbounded() { return ClipRegion(); }
    // A convex polygon in either winding; fewer than three corners clip everything away.
    static ClipRegion polygon(std::vector<Point> corners);

    bool isUnbounded() const { return m_unbounded; }
    bool isEmpty() const { return !m_unbounded && m_corners.size() < 3; }
    const std::vector<Point>& corners() const { return m_corners; }

    ClipRegion intersected(const ClipRegion& other) const;
    // The visible part of a convex polygon, with colours and texture positions
    // carried along the cut edges. Empty when nothing is visible.
    std::vector<Vertex> clip(std::vector<Vertex> polygon) const;

private:
    ClipRegion() = default;

    bool m_unbounded = true;
    std::vector<Point> m_corners; // clockwise on screen (y grows downwards)
};

} // namespace platform
