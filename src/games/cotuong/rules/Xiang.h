#pragma once

#include "games/cotuong/rules/Piece.h"

namespace games::cotuong {

// The elephant: two points diagonally, on its own half. The point between (the
// elephant's eye) is not examined, so a piece there does not block it.
class Xiang final : public Piece {
public:
    Xiang(int32_t x, int32_t y, Team& team);

private:
    bool kindAllows(int32_t x, int32_t y) const override;
};

} // namespace games::cotuong
