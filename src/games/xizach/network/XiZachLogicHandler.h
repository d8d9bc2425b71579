#pragma once

#include "games/common/ui/BetTableEvents.h"
#include "games/xizach/network/ShownHand.h"

#include <cstdint>
#include <vector>

class XiZachScreen;

// Carries the Xì dách events the message handler read to the table screen: the
// shared ones of the bet tables, and the start, drawn cards, turns, shown hands,
// the end of a game and a running game met on joining. Card ids cross to the
// main thread as plain ids; the screen makes the views there.
class XiZachLogicHandler : public BetTableEvents {
public:
    static XiZachLogicHandler& getInstance();

    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, std::vector<int8_t> cards,
        int8_t interval);
    void onGetCardWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t card);
    void onGetRemainTimeWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t remainTime);
    void onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, std::vector<uint8_t> cards);
    // The end of a game applies to the open table whatever it names.
    void onStopGameWithRoomId(int8_t roomId, int8_t boardId, int32_t countPlayer, std::vector<ShownHand> cards);
    void onPlayingWithRoomId(int8_t roomId, int8_t boardId, int8_t interval, int32_t countPlayer,
        std::vector<ShownHand> cards);

private:
    XiZachLogicHandler() : BetTableEvents(GameController::Game::XiZach) { }

    template <class Step>
    void onXiZach(Step step);
};
