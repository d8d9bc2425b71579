#pragma once

#include "games/common/ui/GameTableScreen.h"

#include <cstdint>

// The operations of the two-player tables (Cờ tướng, Cờ vua, Caro, Tetris)
// beyond what every table answers, in that family's own names.
class TwoPlayerTableOperations : public GameTableScreen {
public:
    virtual int8_t roomID() const = 0;
    virtual int8_t boardID() const = 0;
    virtual int32_t dmoney() const = 0;
    virtual void setPlayersWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players) = 0;

    // Caro table: the speed code (0 faster, 1 normal, 2 slower) of its next start
    // request, which the speed popup shows and sets.
    virtual int32_t customInterval() const { return -1; }
    virtual void setCustomInterval(int32_t) { }
};
