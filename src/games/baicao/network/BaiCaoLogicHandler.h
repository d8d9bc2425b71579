#pragma once

#include "games/baicao/network/BaiCaoScreen.h"
#include "games/baicao/network/PlayerCards.h"
#include "games/common/ui/BetGameEvents.h"

#include <cstdint>

// Carries the Ba cây events the message handler read to the table screen: the
// shared ones of the bet tables, the reveals, the end of a game and a running
// game met on joining as Xì dách takes them too, and the game's own start.
class BaiCaoLogicHandler : public BetGameEvents<BaiCaoScreen, PlayerCards> {
public:
    static BaiCaoLogicHandler& getInstance();

    using Hand = BaiCaoScreen::Hand;

    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, Hand cards, int8_t interval);

private:
    BaiCaoLogicHandler();
};
