#pragma once

#include "games/cotuong/rules/Piece.h"

namespace games::cotuong {

// The advisor: one step diagonally, inside its own palace.
class Shi final : public Piece {
public:
    Shi(int32_t x, int32_t y, Team& team);

private:
    bool kindAllows(int32_t x, int32_t y) const override;
};

} // namespace games::cotuong
