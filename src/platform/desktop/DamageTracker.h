#pragma once

#include "platform/desktop/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Which pixels of the window a frame must draw again: those of every view
// whose drawing differs from what the window shows now (at its old place and
// at its new one), of views that came, went or changed their order, and all
// of them when the window's size changed or its pixels were lost. What it
// compares is what each view drew (see DrawList::Part), so a change no setter
// announced (an animation's step, a picture's turn) is caught the same way.
class DamageTracker {
public:
    // A rectangle of window pixels, from (x0, y0) up to but not including (x1, y1).
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
        std::int64_t pixels() const { return isEmpty() ? 0 : std::int64_t(x1 - x0) * (y1 - y0); }
        bool intersects(const Area& other) const
        {
            return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
        }
        bool contains(const Area& other) const
        {
            return x0 <= other.x0 && y0 <= other.y0 && other.x1 <= x1 && other.y1 <= y1;
        }
        Area united(const Area& other) const;
        Area intersected(const Area& other) const;
        bool operator==(const Area&) const = default;
    };

    // At most this many separate areas are drawn in one frame; more are joined.
    static constexpr std::size_t mostAreas = 8;

    // The window's size in pixels; a new size redraws everything.
    void setWindowSize(int width, int height);
    // The window's pixels are lost (uncovered, or drawn by someone else): the
    // next frame draws all of them.
    void damageAll() { m_all = true; }
    // The areas to draw for a frame of `parts`, which become what the window
    // shows. Nothing when the frame looks the same as the last.
    std::vector<Area> update(const std::vector<DrawList::Part>& parts);
    // A frame that drew again only some views: the `count` parts shown from
    // the part `id` on (a view's and its subviews') become `parts`. The areas
    // whose pixels differ, not yet merged; nothing when the window is to be
    // drawn whole or shows no such run, and then nothing changes.
    std::optional<std::vector<Area>> replaceRun(std::uint64_t id, std::size_t count, const std::vector<DrawList::Part>& parts);
    bool needsAll() const { return m_all; }
    // After update(): where the parts begin (a place among its parts) that
    // the frame added over everything the window showed, when it changed
    // nothing else; what lies under them in the window is then drawn already.
    // Nothing when anything else changed or the window is drawn whole.
    std::optional<std::size_t> firstPartAddedOnTop() const { return m_addedOnTop; }

    // The pixels a part may touch: its corners' box, widened by a pixel for
    // the rounding of edges.
    static Area pixelsOf(const DrawList::Part& part);
    // The areas whose pixels differ between a frame of `before` and one of `after`.
    static std::vector<Area> changedAreas(const std::vector<DrawList::Part>& before, const std::vector<DrawList::Part>& after);
    // `areas` cut to `window`, overlapping ones joined, and at most `most`
    // left (else their common box).
    static std::vector<Area> merged(std::vector<Area> areas, const Area& window, std::size_t most = mostAreas);

private:
    std::vector<DrawList::Part> m_shown;
    Area m_window;
    bool m_all = true;
    std::optional<std::size_t> m_addedOnTop;
};

} // namespace platform
