#pragma once

#include "games/cotuong/rules/Piece.h"

namespace games::cotuong {

// The general: one step along a row or a column, inside its own palace. It never
// attacks the other general: there is no rule about the two facing each other.
class Jiang final : public Piece {
public:
    Jiang(int32_t x, int32_t y, Team& team);

private:
    bool kindAllows(int32_t x, int32_t y) const override;
};

} // namespace games::cotuong
