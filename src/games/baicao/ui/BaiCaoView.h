#pragma once

#include "games/baicao/network/BaiCaoScreen.h"
#include "games/baicao/ui/BaiCaoIntents.h"
#include "games/common/ui/BetTableView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The Ba cây table (game 11): three cards to every seated player, the user's
// own under a cover until the server reports them shown; the user reveals one
// card by a tap or the show-one button, or all with show-all; every hand turns
// face up at the end of the game.
class BaiCaoView : public BetTableView, public BaiCaoScreen {
public:
    BaiCaoView();

    // What the user's reveals go through; the game sets it as it makes the table.
    void setIntents(BaiCaoIntents intents) { m_intents = std::move(intents); }

    // --- the game ---
    void startWithInterval(int8_t interval, const Hand& myCards) override;
    void playingWithInterval(int8_t interval, int32_t count, const std::vector<PlayerCards>& hands) override;
    void stopGame() override;

    // --- revealing ---
    void doFireWithCardId(int8_t cardId) override;
    void showAllCards();
    void moveWithPlayerId(int32_t who, const Hand& cards) override;
    void setCurrentCardsWithCardIDs(const Hand& cards, int32_t count, int32_t displaySeat);
    void showCardsWithPlayers(int32_t count, const std::vector<PlayerCards>& hands) override;

protected:
    const char* turnStartKey() const override { return "VURO_showAllCards"; }
    const char* turnSecondKey() const override { return "VURO_showOnceCard"; }
    void doTurnStart() override { showAllCards(); }
    void doTurnSecond() override;
    platform::Point dealPlace(int32_t seat, int32_t pass) const override;
    void bringBubblesOverDealtCard(int32_t seat) override;
    void placeBubble(int32_t bubble) override;

private:
    BaiCaoIntents m_intents;
};
