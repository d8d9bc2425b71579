#pragma once

#include "games/cotuong/rules/Piece.h"

namespace games::cotuong {

// The chariot: any distance along its row or column over empty points.
class Ju final : public Piece {
public:
    Ju(int32_t x, int32_t y, Team& team);

private:
    bool kindAllows(int32_t x, int32_t y) const override;
};

} // namespace games::cotuong
