#pragma once

#include "games/common/CardId.h"

#include <cstdint>
#include <span>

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
};

} // namespace games
