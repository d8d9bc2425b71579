#pragma once

#include "games/baicao/network/BaiCaoScreen.h"
#include "games/common/ui/BetTableEvents.h"
#include "games/baicao/network/PlayerCards.h"

#include <cstdint>
#include <vector>

// Carries the Ba cây events the message handler read to the table screen: the
// shared ones of the bet tables, and the start, reveals, the end of a game and a
// running game met on joining.
class BaiCaoLogicHandler : public BetTableEvents {
public:
    static BaiCaoLogicHandler& getInstance();

    using Hand = BaiCaoScreen::Hand;

    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, Hand cards, int8_t interval);
    void onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, Hand cards);
    // The end of a game applies to the open table whatever it names.
    void onStopGameWithRoomId(int8_t roomId, int8_t boardId, int32_t countPlayer, std::vector<PlayerCards> cards);
    void onPlayingWithRoomId(int8_t roomId, int8_t boardId, int8_t interval, int32_t countPlayer,
        std::vector<PlayerCards> cards);

private:
    BaiCaoLogicHandler() : BetTableEvents(GameController::Game::BaiCao) { }

    template <class Step>
    void onBaiCao(Step step);
};
