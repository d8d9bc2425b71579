#pragma once

#include "games/xizach/network/ShownHand.h"

#include <cstdint>
#include <vector>

// What the Xì dách logic handler calls on its table screen beyond the bet
// table's operations (BetTableScreen). All on the main thread; card views are
// made here from the ids, never on the reading thread.
class XiZachScreen {
public:
    virtual ~XiZachScreen() = default;

    // A game starts: seconds per turn, the first player to act, the user's two card ids.
    virtual void startWithInterval(int8_t interval, int32_t whoMove, const std::vector<int8_t>& myCards) = 0;
    virtual void getRemainTimeWithPlayerId(int32_t who, int8_t seconds) = 0;
    virtual void getCardWithPlayerId(int32_t who, int8_t cardId) = 0;
    // A player's cards as the server shows them, 255 for a card still down.
    virtual void moveWithPlayerId(int32_t who, const std::vector<uint8_t>& cards) = 0;
    virtual void showCardsWithPlayers(int32_t count, const std::vector<ShownHand>& hands) = 0;
    virtual void playingWithInterval(int8_t interval, int32_t count, const std::vector<ShownHand>& hands) = 0;
};
