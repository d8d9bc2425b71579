#pragma once

#include "games/tienlen/rules/TienLenIds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace games {

// The five instant wins of a dealt Tiến lên hand, shared by both variants. Rules
// says what counts as a dragon step and as a pair, and counts consecutive pairs.
template <class Rules>
class InstantWin {
public:
    static constexpr size_t kHandSize = 13;

    static bool holds(std::span<const uint8_t> dealt, bool newGame)
    {
        if (dealt.size() != kHandSize)
            return false;
        // The table screen sorts its own list of the deal meanwhile: work on a copy.
        std::array<uint8_t, kHandSize> b;
        std::ranges::copy(dealt, b.begin());
        std::ranges::sort(b, {}, TienLenIds::id);
        return hasFourTwos(b) || (newGame && hasFourThrees(b)) || isDragon(b) || hasSixPairs(b)
            || Rules::demDoiThong(b) >= 5;
    }

private:
    using Hand = std::array<uint8_t, kHandSize>;

    static bool hasFourTwos(const Hand& b)
    {
        return std::all_of(b.begin() + 9, b.end(), TienLenIds::isTwo);
    }

    static bool hasFourThrees(const Hand& b)
    {
        return std::all_of(b.begin(), b.begin() + 4, [](uint8_t id) { return TienLenIds::rank(id) == 0; });
    }

    // 3 to A: eleven steps, second cards of a rank passed over, anything else ends it.
    static bool isDragon(const Hand& b)
    {
        int32_t steps = 0;
        for (size_t i = 0; i + 1 < b.size(); ++i) {
            if (Rules::isDragonStep(b[i], b[i + 1]))
                ++steps;
            else if (TienLenIds::rank(b[i]) != TienLenIds::rank(b[i + 1]))
                break;
        }
        return steps >= 11;
    }

    // A triple counts as one pair, four of a kind as two.
    static bool hasSixPairs(const Hand& b)
    {
        int32_t pairs = 0;
        for (size_t i = 0; i < 12;) {
            if (Rules::isPairForInstantWin(b[i], b[i + 1])) {
                ++pairs;
                i += 2;
            } else {
                ++i;
            }
        }
        return pairs >= 6;
    }
};

} // namespace games
