#pragma once

#include "platform/desktop/DrawList.h"
#include "platform/desktop/Painter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class View;

// What each view drew in the last frames (its own drawing and its subviews'),
// kept to be put in the next frame's draw list again when nothing in the view
// changed (its View::drawStamp() is the same) and it is carried to the screen
// exactly as before (the same projection, clip, opacity and pixel scale). A
// frame then costs what changed, not the whole window. What a view draws while
// anything in it moves is not kept.
class ViewDrawCache {
public:
    // A view's calls on the draw list in order, with its subviews' own
    // recordings put in between.
    struct Recording {
        const View* view = nullptr;
        std::vector<DrawList::Call> calls;
        // Each subview's recording and the number of the view's own calls made before it.
        std::vector<std::pair<std::size_t, std::shared_ptr<const Recording>>> subviews;
    };

    // What `view` drew last, when it would draw the same now through `painter`.
    std::shared_ptr<const Recording> find(const View& view, const Painter& painter);
    // What `view` drew this frame, starting from `painter`'s state `before`
    // (see stateOf); nothing: it is not to be kept.
    struct State {
        std::vector<double> projection;
        bool unclipped = true;
        std::vector<double> clip;
        double opacity = 1;
        double pixelScale = 1;
        bool operator==(const State&) const = default;
    };
    static State stateOf(const Painter& painter);
    // `placement`: where the painter stood before the view, to draw it again alone.
    void keep(const View& view, State before, std::shared_ptr<const Recording> recording,
        std::optional<Painter::Placement> placement = std::nullopt);
    // What `view` drew in the frame shown, whatever has changed in it since;
    // nothing unless it drew the same kept way then.
    std::shared_ptr<const Recording> recordingOf(const View& view) const;
    const Painter::Placement* placementOf(const View& view) const;
    // Makes every call of `recording` again on `list`; the views in it count as drawn.
    void replay(const Recording& recording, DrawList& list);
    // Forgets the views not drawn since the last call.
    void endFrame();

    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::uint64_t stamp = 0;
        State state;
        std::shared_ptr<const Recording> recording;
        std::optional<Painter::Placement> placement;
        bool seen = true;
    };
    std::unordered_map<const View*, Entry> m_entries;
};

} // namespace platform
