#pragma once

#include "games/cotuong/rules/Piece.h"

namespace games::cotuong {

// The cannon: moves like the chariot, and captures by jumping exactly one piece.
class Pao final : public Piece {
public:
    Pao(int32_t x, int32_t y, Team& team);

private:
    bool kindAllows(int32_t x, int32_t y) const override;
};

} // namespace games::cotuong
