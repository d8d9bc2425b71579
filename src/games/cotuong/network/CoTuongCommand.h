#pragma once

#include "games/common/ui/TwoPlayerCommand.h"

#include <cstdint>

// The command ids of a Cờ tướng table beyond the two-player tables' shared ones:
// its winning move.
struct CoTuongCommand : TwoPlayerCommand {
    static constexpr int16_t SC_MOVE_AND_WIN = 22;

    static constexpr int8_t kGameId = 5;
};
