#pragma once

#include <cstdint>

// What a Ba cây or Xì dách card tells its table when it is tapped.
class BCCardTable {
public:
    virtual ~BCCardTable() = default;

    // A tap on one of the user's own cards.
    virtual void doFireWithCardId(int8_t cardId) = 0;
    // A tap on another player's card: the Xì dách dealer examines that hand.
    virtual void xetBaiWithPlayer(int32_t playerId) { (void)playerId; }
};
