/*
 * Reads sets back out of a flat list of card ids in one pass from left to right, comparing each
 * card only with the one before it. splitShown() builds on split() and merges neighbouring groups
 * too small to be sets.
 */
#include "games/phomMoi/ui/PhomMeldGroups.h"

#include "games/common/CardId.h"

#include <cstddef>

namespace {

enum class Kind { Open, SameRank, Run };

constexpr size_t kSetSize = 3;

} // namespace

// A group's second card fixes its kind, and a run also its direction. Spades 3, 4, 5 followed by
// the 5 of hearts and the 5 of diamonds give 0, 0, 0, 1, 1: the run has claimed the first 5, so
// the next one opens a new group.
std::vector<int32_t> PhomMeldGroups::split(const std::vector<int8_t>& ids)
{
    using games::CardId;
    std::vector<int32_t> groups;
    groups.reserve(ids.size());
    int32_t group = 0;
    Kind kind = Kind::Open;
    int32_t direction = 0;
    for (size_t k = 0; k < ids.size(); ++k) {
        if (k > 0) {
            const int8_t last = ids[k - 1];
            const int8_t card = ids[k];
            const bool sameRank = CardId::rank(card) == CardId::rank(last);
            const int32_t step = CardId::rank(card) - CardId::rank(last);
            const bool runStep = CardId::suit(card) == CardId::suit(last) && (step == 1 || step == -1);
            if (kind == Kind::Open && sameRank) {
                kind = Kind::SameRank;
            } else if (kind == Kind::Open && runStep) {
                kind = Kind::Run;
                direction = step;
            } else if (!(kind == Kind::SameRank && sameRank) && !(kind == Kind::Run && runStep && step == direction)) {
                ++group;
                kind = Kind::Open;
            }
        }
        groups.push_back(group);
    }
    return groups;
}

std::vector<int32_t> PhomMeldGroups::splitShown(const std::vector<int8_t>& ids)
{
    const std::vector<int32_t> groups = split(ids);
    std::vector<size_t> sizes(groups.empty() ? 0 : static_cast<size_t>(groups.back()) + 1);
    for (const int32_t group : groups)
        ++sizes[static_cast<size_t>(group)];
    std::vector<int32_t> shown;
    shown.reserve(groups.size());
    int32_t group = -1;
    int32_t previous = -1;
    bool previousIsSet = false;
    for (const int32_t raw : groups) {
        const bool isSet = sizes[static_cast<size_t>(raw)] >= kSetSize;
        // Raw sizes 1, 1, 3, 1, 1 become 0, 0, 1, 1, 1, 2, 2: only entering or leaving a set
        // counts on.
        if (raw != previous && (group < 0 || isSet || previousIsSet))
            ++group;
        shown.push_back(group);
        previous = raw;
        previousIsSet = isSet;
    }
    return shown;
}
