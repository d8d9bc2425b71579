#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Transform3D.h"

#include <array>
#include <optional>
#include <vector>

namespace platform {

class View;

// What is on screen now, flattened for a renderer: every shown view in drawing
// order (back to front), with where its bounds land in window coordinates after
// every transform of it and its ancestors (animations included), its opacity
// multiplied down the tree, and the clip its ancestors impose. A renderer draws
// each item's content through `toWindow` and never touches the views' state.
struct DisplayItem {
    const View* view = nullptr;
    // The view's shown bounds, in its own coordinates.
    Rect bounds;
    // Maps a point of the view's own coordinates to the window (perspective
    // included: use Transform3D::apply).
    Transform3D toWindow;
    // The corners of `bounds` on screen: top-left, top-right, bottom-right, bottom-left.
    std::array<Point, 4> corners;
    double alpha = 1;
    // The window area drawing is limited to, when an ancestor (or the view)
    // clips to its bounds (the bounding box of its clip on screen).
    std::optional<Rect> clip;
    int depth = 0;
};

class DisplayList {
public:
    // Walks `root` (usually the window) as it is shown at this moment. Hidden and
    // fully transparent views are left out with their subviews.
    static std::vector<DisplayItem> build(const View& root);
};

} // namespace platform
