/*
 * Works out which parts of the window must be drawn again by comparing the parts of a new draw
 * list with those shown last. update() takes a whole list and returns areas cut to the window and
 * joined where that pays, while replaceRun() swaps one run of parts inside the remembered list and
 * returns its areas uncut and unjoined. Both leave the new parts in m_shown for the next
 * comparison. A new window size sets m_all, which makes the next update() return the whole window
 * and replaceRun() decline until then.
 */
#include "platform/desktop/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

int pixelEdge(double value)
{
    // Clamped first, because casting a double beyond the range of int is undefined; the bound also
    // leaves room for the margin pixelsOf() adds.
    return static_cast<int>(std::clamp(value, -1e7, 1e7));
}

// The positions in `sequence` of a longest run that keeps rising (not
// necessarily side by side).
std::vector<bool> longestRising(const std::vector<std::size_t>& sequence)
{
    // The values at these positions rise with k, which is what allows the binary search. For {2,
    // 0, 1} the 0 replaces the 2 as the best run of length 1, the 1 then extends it, and the last
    // two positions are kept.
    std::vector<std::size_t> tails; // tails[k]: position ending the best run of length k + 1
    std::vector<std::ptrdiff_t> previous(sequence.size(), -1);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
            [&](std::size_t position, std::size_t value) { return sequence[position] < value; });
        if (at != tails.begin())
            previous[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(sequence.size(), false);
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0; i = previous[static_cast<std::size_t>(i)])
        kept[static_cast<std::size_t>(i)] = true;
    return kept;
}

} // namespace

DamageTracker::Area DamageTracker::Area::united(const Area& other) const
{
    // An empty area must not count, or its coordinates would stretch the box.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

DamageTracker::Area DamageTracker::Area::intersected(const Area& other) const
{
    Area cut{std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    // Areas that do not meet would leave crossed edges, such as x0 greater than x1; they come back
    // as a default Area instead.
    return cut.isEmpty() ? Area{} : cut;
}

void DamageTracker::setWindowSize(int width, int height)
{
    const Area window{0, 0, width, height};
    if (window == m_window)
        return;
    m_window = window;
    m_all = true;
}

std::vector<DamageTracker::Area> DamageTracker::update(const std::vector<DrawList::Part>& parts)
{
    std::vector<Area> areas;
    m_addedOnTop.reset();
    if (m_all) {
        areas = {m_window};
    } else {
        areas = merged(changedAreas(m_shown, parts), m_window);
        const auto same = [](const DrawList::Part& a, const DrawList::Part& b) {
            return a.id == b.id && a.look == b.look && pixelsOf(a) == pixelsOf(b);
        };
        // Holds when the old list is an unchanged beginning of the new one. With A, B shown and A,
        // B, C coming, m_addedOnTop becomes 2, the index of the first new part.
        if (parts.size() > m_shown.size() && std::equal(m_shown.begin(), m_shown.end(), parts.begin(), same))
            m_addedOnTop = m_shown.size();
    }
    m_shown = parts;
    m_all = false;
    // Happens when the whole window was asked for and the window itself has no size.
    if (areas.size() == 1 && areas.front().isEmpty())
        areas.clear();
    return areas;
}

std::optional<std::vector<DamageTracker::Area>> DamageTracker::replaceRun(
    std::uint64_t id, std::size_t count, const std::vector<DrawList::Part>& parts)
{
    m_addedOnTop.reset();
    // There is no valid picture to compare with; m_shown and m_all stay as they are, so the next
    // update() still redraws everything.
    if (m_all)
        return std::nullopt;
    // Only the first part's id is looked at, and the parts after it are taken by count alone, so
    // the caller must pass the true length of the run.
    const auto first = std::find_if(m_shown.begin(), m_shown.end(), [id](const DrawList::Part& part) { return part.id == id; });
    if (first == m_shown.end() || static_cast<std::size_t>(m_shown.end() - first) < count)
        return std::nullopt;
    // Copied out, since the erase below removes these parts from m_shown.
    const std::vector<DrawList::Part> before(first, first + static_cast<std::ptrdiff_t>(count));
    auto areas = changedAreas(before, parts);
    const auto at = m_shown.erase(first, first + static_cast<std::ptrdiff_t>(count));
    m_shown.insert(at, parts.begin(), parts.end());
    return areas;
}

DamageTracker::Area DamageTracker::pixelsOf(const DrawList::Part& part)
{
    if (part.isEmpty())
        return {};
    // Rounded outwards with one more pixel on each side: 10.2 to 19.5 becomes 9 to 21. Because
    // parts are compared by this result, a shift that stays within the same whole pixels is no
    // change by itself.
    return {pixelEdge(std::floor(part.minX)) - 1, pixelEdge(std::floor(part.minY)) - 1, pixelEdge(std::ceil(part.maxX)) + 1,
        pixelEdge(std::ceil(part.maxY)) + 1};
}

std::vector<DamageTracker::Area> DamageTracker::changedAreas(
    const std::vector<DrawList::Part>& before, const std::vector<DrawList::Part>& after)
{
    std::vector<Area> areas;
    const auto damage = [&](const DrawList::Part& part) {
        if (!part.isEmpty())
            areas.push_back(pixelsOf(part));
    };
    // A drawer is known by its id and, should it draw more than one part, by
    // which of them this is.
    std::map<std::pair<std::uint64_t, std::size_t>, std::size_t> earlier;
    {
        std::map<std::uint64_t, std::size_t> seen;
        // Parts with the ids 7, 7, 9 get the keys (7, 0), (7, 1) and (9, 0), so a second part of
        // one drawer is compared with its own earlier self.
        for (std::size_t i = 0; i < before.size(); ++i)
            earlier[{before[i].id, seen[before[i].id]++}] = i;
    }
    std::vector<bool> stillThere(before.size(), false);
    std::vector<std::size_t> oldOrder; // the old places of the parts still drawn, in the new order
    std::vector<std::size_t> newPlace;
    std::map<std::uint64_t, std::size_t> seen;
    for (std::size_t j = 0; j < after.size(); ++j) {
        const DrawList::Part& part = after[j];
        const auto found = earlier.find({part.id, seen[part.id]++});
        if (found == earlier.end()) {
            damage(part);
            continue;
        }
        const DrawList::Part& old = before[found->second];
        stillThere[found->second] = true;
        // The old place has to be redrawn to show what lay under the part, the new one to show the
        // part itself.
        if (old.look != part.look || pixelsOf(old) != pixelsOf(part)) {
            damage(old);
            damage(part);
        }
        // Changed parts are recorded as well, as their order still counts for the parts around
        // them.
        oldOrder.push_back(found->second);
        newPlace.push_back(j);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!stillThere[i])
            damage(before[i]);
    }
    // Parts drawn in a new order against each other: all but the longest run
    // that kept its order count as moved, which covers every pair that swapped.
    const std::vector<bool> kept = longestRising(oldOrder);
    // When A, B, C becomes C, A, B, the old places read 2, 0, 1; A and B keep their order and only
    // C is damaged.
    for (std::size_t k = 0; k < oldOrder.size(); ++k) {
        if (!kept[k]) {
            damage(before[oldOrder[k]]);
            damage(after[newPlace[k]]);
        }
    }
    return areas;
}

std::vector<DamageTracker::Area> DamageTracker::merged(std::vector<Area> areas, const Area& window, std::size_t most)
{
    std::vector<Area> cut;
    for (const Area& area : areas) {
        const Area inside = area.intersected(window);
        if (!inside.isEmpty())
            cut.push_back(inside);
    }
    const auto commonBox = [&] {
        Area box;
        for (const Area& area : cut)
            box = box.united(area);
        return std::vector<Area>{box};
    };
    // Past this many, joining pair by pair costs more than it saves.
    constexpr std::size_t mostToJoin = 64;
    if (cut.size() > mostToJoin)
        return commonBox();
    // Areas that overlap, or whose common box is hardly bigger than the two,
    // are drawn as one.
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < cut.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < cut.size() && !joined; ++j) {
                const Area both = cut[i].united(cut[j]);
                // Two separate areas of 100 pixels each are joined while their common box has at
                // most 200 * 5 / 4 = 250 pixels.
                if (cut[i].intersects(cut[j]) || both.pixels() <= (cut[i].pixels() + cut[j].pixels()) * 5 / 4) {
                    // The grown box may now touch areas already passed over, so the search starts
                    // again from the front. Each join removes one area, which is why the loop
                    // ends.
                    cut[i] = both;
                    cut.erase(cut.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
    // Still too many areas after joining, so one box around them all is given instead, at the
    // price of redrawing what lies between them.
    if (cut.size() > most)
        return commonBox();
    return cut;
}

} // namespace platform
