#include "app/GameRegistry.h"
#include "games/poker/network/PokerMessageHandler.h"

// Texas hold'em: six seats on the board grid, filled 1, 2, 5, 6, 8, 7.
VURO_REGISTER_GAME(Poker, {
    .id = 4,
    .lobbyOrder = 9,
    .screenClass = "PokerView",
    .family = GameFamily::Poker,
    .gameTitleKey = "VURO_phom",
    .roomWordKey = "VURO_roomPoker",
    .seatOrder = {0, 1, 4, 5, 7, 6},
    .aceLowCards = true,
    // The game list's interface file holds its icon, with the caption and the badge.
    .listIconName = "viewPoker",
    .listPlace = 3,
    .listedNew = true,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(PokerMessageHandler::getInstance()); },
})
