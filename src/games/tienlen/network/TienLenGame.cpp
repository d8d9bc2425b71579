#include "app/GameRegistry.h"
#include "games/tienlen/network/TienLenMessageHandler.h"

// Tiến lên (southern rules).
VURO_REGISTER_GAME(TienLen, {
    .id = 3,
    .lobbyOrder = 0,
    .screenClass = "TienLenView",
    .family = GameFamily::FourSeatCards,
    .titleKey = "VURO_tienLen",
    .gameTitleKey = "VURO_tienLen",
    .roomWordKey = "VURO_roomTienLen",
    .statusKey = "VURO_tienLen",
    .seatOrder = {0, 1, 2, 3},
    .skipsTurns = true,
    .achievementPlace = 0,
    .listIcon = "game-tienlen.png",
    .listCaptionKey = "VURO_tienLen",
    .listIconName = "viewTienlen",
    .listPlace = 0,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(TienLenMessageHandler::getInstance()); },
})
