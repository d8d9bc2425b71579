#include "app/GameRegistry.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"

// Phỏm.
VURO_REGISTER_GAME(PhomNew, {
    .id = 13,
    .lobbyOrder = 1,
    .screenClass = "PhomNewView",
    .family = GameFamily::FourSeatCards,
    .titleKey = "VURO_phom_moi",
    .gameTitleKey = "VURO_phom",
    .roomWordKey = "VURO_roomPhom",
    .seatOrder = {0, 1, 2, 3},
    .aceLowCards = true,
    .achievementPlace = 2,
    .listIcon = "game-phom.png",
    // The list reads "Phỏm" under this icon as under the older Phỏm's.
    .listCaptionKey = "VURO_phom",
    .listIconName = "viewPhomMoi",
    .listPlace = 2,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(PhomNewMessageHandler::getInstance()); },
})
