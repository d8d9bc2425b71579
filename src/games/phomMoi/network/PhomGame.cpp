#include "app/GameRegistry.h"

// The older Phỏm: the lobby still lists it and friends' statuses name it, but
// this client has no table for it.
VURO_REGISTER_GAME(Phom, {
    .id = 7,
    .lobbyOrder = 10,
    .family = GameFamily::FourSeatCards,
    .titleKey = "VURO_phom",
    .roomWordKey = "VURO_roomPhom",
    .statusKey = "VURO_phom",
    .aceLowCards = true,
    .listIcon = "game-phomcu.png",
    .listCaptionKey = "VURO_phom",
    .listIconName = "viewPhom",
    .listPlace = 10,
})
