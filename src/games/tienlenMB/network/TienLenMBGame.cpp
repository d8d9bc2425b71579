#include "app/GameRegistry.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"

// Tiến lên (northern rules).
VURO_REGISTER_GAME(TienLenMB, {
    .id = 12,
    .lobbyOrder = 7,
    .screenClass = "TienLenMBView",
    .family = GameFamily::FourSeatCards,
    .titleKey = "VURO_tienLenMB",
    .gameTitleKey = "VURO_tienLen",
    .roomWordKey = "VURO_roomTienLenMB",
    .statusKey = "VURO_tienLenMB",
    .seatOrder = {0, 1, 2, 3},
    .skipsTurns = true,
    .achievementPlace = 1,
    .listIcon = "game-tienlenmb.png",
    .listCaptionKey = "VURO_tienLenMB",
    .listIconName = "viewTienlenMB",
    .listPlace = 1,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(TienLenMBMessageHandler::getInstance()); },
})
