#pragma once

#include "app/model/Player.h"

#include <cstdint>

// A seat of the two-player board games: the player's remaining time quota as
// the server gives it.
class ChessPlayer : public Player {
public:
    VURO_VALUE(int32_t, quotaTime, setQuotaTime, 0)
};
