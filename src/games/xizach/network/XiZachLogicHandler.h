#pragma once

#include "games/common/ui/BetGameEvents.h"
#include "games/xizach/network/ShownHand.h"
#include "games/xizach/network/XiZachScreen.h"

#include <cstdint>
#include <vector>

// Carries the Xì dách events the message handler read to the table screen: the
// shared ones of the bet tables, the shown hands, the end of a game and a running
// game met on joining as Ba cây takes them too, and the game's own start, drawn
// cards and turns. Card ids cross to the main thread as plain ids; the screen
// makes the views there.
class XiZachLogicHandler : public BetGameEvents<XiZachScreen, ShownHand> {
public:
    static XiZachLogicHandler& getInstance();

    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, std::vector<int8_t> cards,
        int8_t interval);
    void onGetCardWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t card);
    void onGetRemainTimeWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t remainTime);

private:
    XiZachLogicHandler();
};
