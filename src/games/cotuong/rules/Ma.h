#pragma once

#include "games/cotuong/rules/Piece.h"

namespace games::cotuong {

// The horse: one point along and two across, blocked by a piece on its leg (the
// point next to it in the long direction of the move).
class Ma final : public Piece {
public:
    Ma(int32_t x, int32_t y, Team& team);

private:
    bool kindAllows(int32_t x, int32_t y) const override;
};

} // namespace games::cotuong
