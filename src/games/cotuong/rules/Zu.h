#pragma once

#include "games/cotuong/rules/Piece.h"

namespace games::cotuong {

// The soldier: one point forward, and once across the river one point to either
// side as well; never backward.
class Zu final : public Piece {
public:
    Zu(int32_t x, int32_t y, Team& team);

    // The row step of a forward move: -1 for the side at the top, +1 for the side
    // at the bottom, fixed at creation.
    int32_t direction() const { return m_direction; }

private:
    bool kindAllows(int32_t x, int32_t y) const override;

    int32_t m_direction = 0;
};

} // namespace games::cotuong
