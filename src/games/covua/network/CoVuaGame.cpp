#include "app/GameRegistry.h"
#include "games/covua/network/CoVuaMessageHandler.h"

// Cờ vua.
VURO_REGISTER_GAME(CoVua, {
    .id = 9,
    .lobbyOrder = 3,
    .screenClass = "CoVuaView",
    .family = GameFamily::TwoPlayerBoard,
    .titleKey = "VURO_coVua",
    .gameTitleKey = "VURO_coVua",
    .roomWordKey = "VURO_roomCoVua",
    .statusKey = "VURO_coVua",
    .seatOrder = {0, 1},
    .resigns = true,
    .achievementPlace = 4,
    .listIcon = "game-covua.png",
    .listCaptionKey = "VURO_coVua",
    .listIconName = "viewCovua",
    .listPlace = 7,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(CoVuaMessageHandler::getInstance()); },
})
