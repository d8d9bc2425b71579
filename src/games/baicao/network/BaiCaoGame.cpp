#include "app/GameRegistry.h"
#include "games/baicao/network/BaiCaoMessageHandler.h"

// Ba cây.
VURO_REGISTER_GAME(BaiCao, {
    .id = 11,
    .lobbyOrder = 4,
    .screenClass = "BaiCaoView",
    .family = GameFamily::BetTable,
    .titleKey = "VURO_baicao",
    .gameTitleKey = "VURO_baicao",
    .roomWordKey = "VURO_roomBaiCao",
    .statusKey = "VURO_baicao",
    .seatOrder = {0, 1, 2, 3},
    .aceLowCards = true,
    .achievementPlace = 5,
    .listIcon = "game-baicao.png",
    .listCaptionKey = "VURO_baicao",
    .listIconName = "viewBaiCao",
    .listPlace = 4,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(BaiCaoMessageHandler::getInstance()); },
})
