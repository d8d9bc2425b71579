#pragma once

#include "games/common/ui/GameTableScreen.h"

#include <cstdint>

// The operations of the card tables (Tiến lên, Phỏm, Ba cây, Xì dách, Poker)
// beyond what every table answers. roomId and boardId are read by the game's
// reading thread as well, so implementations keep them atomic.
class CardTableScreen : public GameTableScreen {
public:
    virtual int8_t roomId() const = 0;
    virtual void setRoomId(int8_t roomId) = 0;
    virtual int8_t boardId() const = 0;
    virtual void setBoardId(int8_t boardId) = 0;
    virtual int32_t money() const = 0;
    // The card, Phỏm and Poker tables mark the time between games by isGameEnd.
    bool isGameUnderWay() const final { return !isGameEnd(); }

    // Prepares the screen for a newly joined table, before it is seated.
    virtual void resetView() = 0;
    virtual void setupPlayersWithRoom(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players) = 0;

    virtual void setReadyWithPlayerId(int32_t userId, bool isReady) = 0;
    virtual void setAtSeat(int32_t serverSeat, std::shared_ptr<Player> player) = 0;
    virtual void setKindOfStart(int32_t kind) = 0;
    virtual void setDisableReady(bool disable) = 0;
    virtual void resetSeat() = 0;
    virtual void updateMoneyForPlayer(int32_t userId, int32_t amount) = 0;
    virtual void showFlyTextWirhFromId(int32_t userId, int32_t amount) = 0;
    virtual void clickStartGame() = 0;
    virtual void clickLeaveBoard() = 0;
    virtual void stopGame() = 0;

    // Hooks the card views call after the user raises or lowers a card; only the
    // tables named answer them.
    // Tiến lên tables: re-check the selection and enable playing by it.
    virtual bool checkValidSelectedCards() { return false; }
    // Phỏm and Poker tables.
    virtual void doSelect() { }
    // Tiến lên tables: whether the user's first play must hold the 3 of spades.
    virtual void setForceMove3Bich(bool) { }

    // The owner's set-up popup leads on to these (card and Phỏm tables).
    virtual void showCuoc() { }
    virtual void showSetupSoNguoi() { }
    virtual void showSetupPassword() { }
    // Poker table: the user stands up from his seat; the bet popup's amount bets
    // or raises.
    virtual void doStandUp() { }
    virtual void sendBetRaise(int32_t) { }
    // Poker table: a hand is shown in progress; the turn clock; the answer to
    // the full-table question.
    virtual bool isZoom() const { return false; }
    virtual void hideTimer() { }
    virtual void doObserver(int8_t) { }
};
