/*
 * Keeps each view's last recorded drawing and decides whether it can be used again. find is asked
 * first; on a miss the caller draws the view and hands the result to keep, with the state taken
 * before drawing. These calls and replay mark entries as seen, and endFrame drops the unmarked
 * ones and clears the marks.
 */
#include "platform/desktop/ViewDrawCache.h"

#include "platform/desktop/ClipRegion.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Projection.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <utility>

namespace platform {

void ViewDrawCache::replay(const Recording& recording, DrawList& list)
{
    // Subviews inside a replayed recording are not looked up through find, so without this mark
    // endFrame would forget them.
    if (const auto entry = m_entries.find(recording.view); entry != m_entries.end())
        entry->second.seen = true;
    auto subview = recording.subviews.begin();
    // Goes one past the last call to reach subviews recorded after it: with two calls and a
    // subview at 2, the order is call 0, call 1, subview.
    for (std::size_t i = 0; i <= recording.calls.size(); ++i) {
        for (; subview != recording.subviews.end() && subview->first == i; ++subview)
            replay(*subview->second, list);
        if (i < recording.calls.size())
            list.make(recording.calls[i]);
    }
}

ViewDrawCache::State ViewDrawCache::stateOf(const Painter& painter)
{
    State state;
    state.projection.reserve(9);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            state.projection.push_back(painter.projection().at(row, column));
    }
    state.unclipped = painter.clip().isUnbounded();
    for (const Point& corner : painter.clip().corners()) {
        state.clip.push_back(corner.x);
        state.clip.push_back(corner.y);
    }
    state.opacity = painter.opacity();
    state.pixelScale = painter.pixelScale();
    return state;
}

std::shared_ptr<const ViewDrawCache::Recording> ViewDrawCache::find(const View& view, const Painter& painter)
{
    const auto found = m_entries.find(&view);
    if (found == m_entries.end())
        return nullptr;
    Entry& entry = found->second;
    entry.seen = true;
    // The state is compared last, as building it fills two vectors.
    if (!entry.recording || entry.stamp != view.drawStamp() || view.isAnimating() || !(entry.state == stateOf(painter)))
        return nullptr;
    return entry.recording;
}

void ViewDrawCache::keep(const View& view, State before, std::shared_ptr<const Recording> recording,
    std::optional<Painter::Placement> placement)
{
    // A null recording also replaces the old one, so an outdated drawing cannot be found later.
    m_entries[&view] = {view.drawStamp(), std::move(before), std::move(recording), std::move(placement), true};
}

std::shared_ptr<const ViewDrawCache::Recording> ViewDrawCache::recordingOf(const View& view) const
{
    const auto found = m_entries.find(&view);
    return found == m_entries.end() ? nullptr : found->second.recording;
}

const Painter::Placement* ViewDrawCache::placementOf(const View& view) const
{
    const auto found = m_entries.find(&view);
    if (found == m_entries.end() || !found->second.recording || !found->second.placement)
        return nullptr;
    return &*found->second.placement;
}

void ViewDrawCache::endFrame()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (!entry->second.seen) {
            entry = m_entries.erase(entry);
            continue;
        }
        entry->second.seen = false;
        ++entry;
    }
}

} // namespace platform
