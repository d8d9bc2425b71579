#pragma once

#include "games/baicao/network/PlayerCards.h"

#include <array>
#include <cstdint>
#include <vector>

// What the Ba cây logic handler calls on its table screen beyond the bet
// table's operations (BetTableScreen). All on the main thread.
class BaiCaoScreen {
public:
    virtual ~BaiCaoScreen() = default;

    using Hand = std::array<uint8_t, PlayerCards::kHandSize>;

    // A game starts: the game time and the user's three card ids in hand order;
    // the screen makes the card views.
    virtual void startWithInterval(int8_t interval, const Hand& myCards) = 0;
    // A reveal report: the three bytes of `who`'s hand, 255 for a card still down.
    virtual void moveWithPlayerId(int32_t who, const Hand& cards) = 0;
    virtual void showCardsWithPlayers(int32_t count, const std::vector<PlayerCards>& hands) = 0;
    virtual void playingWithInterval(int8_t interval, int32_t count, const std::vector<PlayerCards>& hands) = 0;
};
