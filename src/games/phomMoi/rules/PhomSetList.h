#pragma once

#include "games/common/CardPhom.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace games {

// The set list that the lay-down (command 65) and the grouping report (command
// 68) carry after room and board: a count byte, then per set its three card ids
// in hand order and 255.
class PhomSetList {
public:
    using Cards = std::vector<std::shared_ptr<CardPhom>>;

    static constexpr uint8_t kEndOfSet = 0xFF;

    // A set is three adjacent cards of the hand that hold one set number. A
    // numbered card that does not start such a triple (a set split by a
    // regrouping, a set of two left by a broken set, a set at the very end of the
    // hand) is passed over, so the list never names cards outside the hand nor a
    // set the grouping did not form.
    static std::vector<uint8_t> write(const Cards& hand);
};

} // namespace games
