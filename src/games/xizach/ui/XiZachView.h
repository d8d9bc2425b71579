#pragma once

#include "games/common/ui/BetTableView.h"
#include "games/xizach/network/XiZachScreen.h"
#include "games/xizach/ui/XiZachIntents.h"
#include "platform/ui/Point.h"
#include "platform/ui/TextStyle.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Button;
class Font;
}

// The Xì dách table (game 2): two cards to every seated player, the user's face
// up; on his turn the user draws (the deck or the start button) or stands; the
// owner deals and on his turn may check another player's hand; the name of the
// player to act blinks and the table zooms in while a game runs.
class XiZachView : public BetTableView, public XiZachScreen {
public:
    XiZachView();

    // What the user's draws, stands and checks go through; the game sets it as it makes the table.
    void setIntents(XiZachIntents intents) { m_intents = std::move(intents); }

    int32_t nextPlayer() const { return m_nextPlayer; }

    // --- view lifecycle ---
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resetView() override;
    void unsetSeatInfoWithSeat(int32_t displaySeat) override;

    // --- buttons ---
    void clickViewPlayerInfo(platform::Control& infoButton) override;
    void clickRutBai(platform::Control& sender);
    void doRutBai();
    void doDangBai();

    // --- the game ---
    void startWithInterval(int8_t interval, int32_t whoMove, const std::vector<int8_t>& myCards) override;
    void getRemainTimeWithPlayerId(int32_t who, int8_t seconds) override;
    void playingWithInterval(int8_t interval, int32_t count, const std::vector<ShownHand>& hands) override;
    void stopGame() override;
    void updateMoneyForPlayer(int32_t userId, int32_t amount) override;
    void noteCurrentPlayerWithPlayer(int32_t userId);
    void showCurrentPlayerName();
    void zoomIn();
    void zoomOut();

    // --- cards ---
    void getCardWithPlayerId(int32_t who, int8_t cardId) override;
    void rutBaiWithCardId(int8_t cardId, int32_t playerId);
    void moveWithPlayerId(int32_t who, const std::vector<uint8_t>& cards) override;
    void setCurrentCardsWithCardIDs(const std::vector<uint8_t>& cards, int32_t count, int32_t displaySeat);
    void showCardsWithPlayers(int32_t count, const std::vector<ShownHand>& hands) override;
    void doFireWithCardId(int8_t cardId) override;
    void xetBaiWithPlayer(int32_t playerId) override;

    // --- what tests and the gallery read ---
    const std::shared_ptr<platform::Button>& btnBaiBot() const { return m_btnBaiBot; }
    // The display seat whose name blinks; -1 when none does.
    int32_t blinkingSeat() const { return m_blinkingSeat; }
    bool waitToPlayNextSound() const { return m_waitToPlayNextSound; }

    static constexpr size_t kStartCards = 2;
    static constexpr double kBlinkSeconds = 0.6;
    static constexpr double kZoomSeconds = 0.6;
    static constexpr double kDrawSeconds = 0.3;
    static constexpr double kCoinSoundPause = 1.5;
    // Cards of a hand lie this far apart.
    static constexpr double kCardSpacing = 40;
    // The names' size, in the zoomed layout (bold) and out of it.
    static constexpr double kNameSize = 15;

protected:
    // Over the deck, in the middle of the table.
    platform::Point barCentreWithoutSeat() const override;
    const char* turnStartKey() const override { return "VURO_botBai"; }
    const char* turnSecondKey() const override { return "VURO_dangBai"; }
    void doTurnStart() override { doRutBai(); }
    void doTurnSecond() override { doDangBai(); }
    platform::Point dealPlace(int32_t seat, int32_t pass) const override;
    void bringBubblesOverDealtCard(int32_t seat) override;
    void placeBubble(int32_t bubble) override;

private:
    struct NamePlace {
        platform::Point centre;
        platform::TextAlignment alignment = platform::TextAlignment::Left;
    };
    // Moves the four name labels in the zoom's animation.
    void moveNames(const std::array<NamePlace, 4>& places, const platform::Font& font);
    void stopBlink();
    void announceTurnOf(int32_t who);

    XiZachIntents m_intents;
    int32_t m_nextPlayer = -1;
    std::shared_ptr<platform::Button> m_btnBaiBot;
    int32_t m_blinkingSeat = -1;
    std::array<platform::Point, 4> m_namePoint {};
    bool m_waitToPlayNextSound = false;
};
