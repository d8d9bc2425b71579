#include "app/GameRegistry.h"
#include "games/xizach/network/XiZachMessageHandler.h"

// Xì dách.
VURO_REGISTER_GAME(XiZach, {
    .id = 2,
    .lobbyOrder = 5,
    .screenClass = "XiZachView",
    .family = GameFamily::BetTable,
    .titleKey = "VURO_xiZach",
    .gameTitleKey = "VURO_xiZach",
    .roomWordKey = "VURO_roomXiZach",
    .statusKey = "VURO_xiZach",
    .seatOrder = {0, 1, 2, 3},
    .aceLowCards = true,
    .achievementPlace = 6,
    .listIcon = "game-xizach.png",
    .listCaptionKey = "VURO_xiZach",
    .listIconName = "viewXiZach",
    .listPlace = 5,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(XiZachMessageHandler::getInstance()); },
})
