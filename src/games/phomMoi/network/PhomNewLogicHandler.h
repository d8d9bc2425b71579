#pragma once

#include "games/common/ui/CardTableEvents.h"
#include "games/phomMoi/network/PhomNewScreen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CardTableScreen;

// Carries what the Phỏm message handler read to the Phỏm table: the events every
// card table shares (CardTableEvents), and the game's deal, discards, draws,
// eaten cards, lay-downs and results. Entry points run on the reading thread:
// the table events that name a room and a board are tested against the open
// table there or, for the game's own events, on the main thread after the hop;
// the screen is only called on the main thread.
class PhomNewLogicHandler : public CardTableEvents {
public:
    static PhomNewLogicHandler& getInstance();

    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<uint8_t> cards, int32_t interval,
        int32_t whoMoveFirst, int32_t firstHa);
    void onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t currentP, int32_t firstP, int8_t cardFire, int8_t numCard);
    void onSkipWithRoomId(int8_t roomId, int8_t boardId, int32_t curPlayer, int32_t firHa);
    void onFinish(int8_t roomId, int8_t boardId, int32_t userId, int32_t score, std::vector<int32_t> cardR);
    void onPlaying(int8_t roomId, int8_t boardId, int32_t interval, int32_t curPlayer, int32_t firPlayer,
        PhomPlayingState state);
    void onGetCard(int8_t roomId, int8_t boardId, int32_t userId, int8_t cardGet);
    void onEatCard(int8_t roomId, int8_t boardId, bool isEat, int32_t numEat, int32_t firHa, int8_t nCard);
    void onHaPhom(int8_t roomId, int8_t boardId, bool isHa, PhomNewScreen::LaidDown mCard, bool isU,
        std::array<int32_t, 4> orderMoney, int32_t curID);
    void onUWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int8_t u, PhomNewScreen::LaidDown cards,
        int32_t lenCard);
    void onAddCard(int8_t roomId, int8_t boardId, int32_t userAdd, int8_t cardId, std::vector<int32_t> cardAdd);
    void onDenBai(int8_t roomId, int8_t boardId, int32_t winId, int32_t orderMoney);
    void onOnceWin(int8_t roomId, int8_t boardId, int32_t money);

private:
    PhomNewLogicHandler();

    bool isGameScreen(CardTableScreen& table) const override;
    void joined(CardTableScreen& table, int32_t money) override;
    void stakeSet(CardTableScreen& table, int32_t money, int32_t who) override;
    void moveRefused(CardTableScreen& table, const std::string& info) override;
};

