#pragma once

#include "games/common/CardId.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace games {

// Reading the bytes of a Tiến lên card set: ids are signed bytes.
class TienLenIds {
public:
    static constexpr int32_t kRankOfTwo = 12;

    static int8_t id(uint8_t byte) { return static_cast<int8_t>(byte); }
    static int32_t rank(uint8_t byte) { return CardId::rank(id(byte)); }
    static int32_t suit(uint8_t byte) { return CardId::suit(id(byte)); }
    static bool isTwo(uint8_t byte) { return rank(byte) == kRankOfTwo; }
    static int8_t top(std::span<const uint8_t> ids) { return id(ids.back()); }

    // A copy of the set, weakest card first.
    static std::vector<uint8_t> sortedCopy(std::span<const uint8_t> ids)
    {
        std::vector<uint8_t> copy(ids.begin(), ids.end());
        std::ranges::sort(copy, {}, id);
        return copy;
    }

    // Every card of the set has the rank of the first.
    static bool allOneRank(std::span<const uint8_t> ids)
    {
        for (uint8_t byte : ids) {
            if (rank(byte) != rank(ids.front()))
                return false;
        }
        return true;
    }

    // The rank pattern of consecutive pairs: equal ranks within each pair, each
    // pair one rank above the one before.
    static bool hasPairRunPattern(std::span<const uint8_t> ids)
    {
        for (size_t i = 1; i < ids.size(); ++i) {
            const int32_t expected = i % 2 == 1 ? rank(ids[i - 1]) : rank(ids[i - 1]) + 1;
            if (rank(ids[i]) != expected)
                return false;
        }
        return true;
    }

    // Each rank one above the one before, and the top card is no 2.
    static bool hasStraightPattern(std::span<const uint8_t> ids)
    {
        if (ids.size() < 3)
            return false;
        for (size_t i = 1; i < ids.size(); ++i) {
            if (rank(ids[i]) != rank(ids[i - 1]) + 1)
                return false;
        }
        return !isTwo(ids.back());
    }

    // Pairs in the longest run of consecutive pairs of a sorted set; a third card
    // of a rank is passed over. `linked(a, b)` says whether two neighbouring
    // cards may stand together in a run: where it refuses, a pair after the
    // first cannot be completed (the run ends) and a step to the next rank
    // leaves the run as it is.
    template <class Linked>
    static int32_t longestPairRun(std::span<const uint8_t> ids, Linked linked)
    {
        if (ids.size() >= 48)
            return 0;
        int32_t run = 0;
        int32_t best = 0;
        for (size_t i = 0; i + 1 < ids.size(); ++i) {
            const int32_t here = rank(ids[i]);
            const int32_t next = rank(ids[i + 1]);
            const bool linkedHere = linked(ids[i], ids[i + 1]);
            if (run == 0) {
                if (here == next)
                    run = 1;
            } else if (run % 2 == 1) {
                // A pair has just been completed.
                if (next == here + 1 && linkedHere) {
                    ++run;
                } else if (here != next && linkedHere) {
                    best = std::max(best, run);
                    run = 0;
                }
            } else if (here == next && linkedHere) {
                ++run;
            } else {
                best = std::max(best, run);
                run = 0;
            }
        }
        best = std::max(best, run);
        return (best + 1) / 2;
    }
};

} // namespace games
