#include "app/GameRegistry.h"
#include "games/cotuong/network/CoTuongMessageHandler.h"

// Cờ tướng.
VURO_REGISTER_GAME(CoTuong, {
    .id = 5,
    .lobbyOrder = 2,
    .screenClass = "CoTuongView",
    .family = GameFamily::TwoPlayerBoard,
    .titleKey = "VURO_coTuong",
    .gameTitleKey = "VURO_coTuong",
    .roomWordKey = "VURO_roomCoTuong",
    .statusKey = "VURO_coTuong",
    .seatOrder = {0, 1},
    .resigns = true,
    .achievementPlace = 3,
    .listIcon = "game-cotuong.png",
    .listCaptionKey = "VURO_coTuong",
    .listIconName = "viewCotuong",
    .listPlace = 6,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(CoTuongMessageHandler::getInstance()); },
})
