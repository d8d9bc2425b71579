#include "app/GameRegistry.h"
#include "games/caro/network/CaroMessageHandler.h"

// Caro.
VURO_REGISTER_GAME(Caro, {
    .id = 1,
    .lobbyOrder = 6,
    .screenClass = "CaroView",
    .family = GameFamily::TwoPlayerBoard,
    .titleKey = "VURO_caro",
    .gameTitleKey = "VURO_caro",
    .roomWordKey = "VURO_roomCaro",
    .statusKey = "VURO_caro",
    .seatOrder = {0, 1},
    .paperPopups = true,
    .resigns = true,
    .achievementPlace = 7,
    .listIcon = "game-caro.png",
    .listCaptionKey = "VURO_caro",
    .listIconName = "viewCaro",
    .listPlace = 8,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(CaroMessageHandler::getInstance()); },
})
