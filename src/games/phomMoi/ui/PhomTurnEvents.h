#pragma once

#include "games/phomMoi/network/PhomNewScreen.h"
#include "games/phomMoi/network/PhomPlayingState.h"

#include <cstdint>
#include <vector>

class PhomNewView;

// The turn flow of the Phỏm table: what the server reports during a game (the
// deal, draws, discards, eats, lay-downs, cards sent, a full hand, the finish and
// a game in progress met on joining), applied to the table's game state, the
// user's hand, the rows on the table and the command the main button offers.
class PhomTurnEvents {
public:
    using LaidDown = PhomNewScreen::LaidDown;

    explicit PhomTurnEvents(PhomNewView& table) : m_table(table) {}

    void start(int32_t interval, const std::vector<uint8_t>& myCards, int32_t whoMoveFirst, int32_t firstHa);
    void onGetCard(int8_t card);
    void onFire(int32_t discarder, int32_t next, int8_t cardFire, int8_t numCard);
    void onSkipPlayer(int32_t curPlayer, int32_t firHa);
    void onEatCard(bool isEat, int32_t numEat, int32_t firHa, int8_t nCard);
    void onHaPhom(const LaidDown& cards, bool isU);
    void onAddCard(int32_t userAdd, int8_t cardId, const std::vector<int32_t>& cardAdd);
    void onUWithUserID(int32_t userId, int8_t uKind, const LaidDown& cards, int32_t length);
    void onDenBai(int32_t winId, int32_t orderMoney);
    void onOnceWin(int32_t money);
    void onFinish(int32_t score, const std::vector<int32_t>& cardR, int32_t userId);
    void onPlaying(int32_t interval, int32_t curPlayer, int32_t firPlayer, const PhomPlayingState& state);

private:
    PhomNewView& m_table;
};
