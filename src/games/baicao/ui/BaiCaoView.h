#pragma once

#include "games/baicao/network/BaiCaoScreen.h"
#include "games/baicao/ui/BetTableView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The Ba cây table (game 11): three cards to every seated player, the user's
// own under a cover until the server reports them shown; the user reveals one
// card by a tap or the show-one button, or all with show-all; every hand turns
// face up at the end of the game.
class BaiCaoView : public BetTableView, public BaiCaoScreen {
public:
    BaiCaoView();

    // --- buttons ---
    void createBottomMenu(int32_t menuKind) override;
    void clickStartGame() override;
    void clickAutomaticSelectedCards() override;

    // --- the game ---
    void startWithInterval(int8_t interval, const Hand& myCards) override;
    void playingWithInterval(int8_t interval, int32_t count, const std::vector<PlayerCards>& hands) override;
    void stopGame() override;
    void resetCard(int32_t clearCards) override;

    // --- revealing ---
    void doFireWithCardId(int8_t cardId) override;
    void showAllCards();
    void moveWithPlayerId(int32_t who, const Hand& cards) override;
    void setCurrentCardsWithCardIDs(const Hand& cards, int32_t count, int32_t displaySeat);
    void showCardsWithPlayers(int32_t count, const std::vector<PlayerCards>& hands) override;

    static constexpr uint8_t kCardDown = 255;

protected:
    std::optional<std::string> startTitleForKind(int32_t kind) const override;
    platform::Point dealPlace(int32_t seat, int32_t pass) const override;
    void bringBubblesOverDealtCard(int32_t seat) override;
};
