#include "app/GameRegistry.h"
#include "games/tetris/network/TetrisMessageHandler.h"

// The falling-block game; its draw answer goes through the Caro service.
VURO_REGISTER_GAME(Tetris, {
    .id = 8,
    .lobbyOrder = 8,
    .screenClass = "TetrisView",
    .family = GameFamily::TwoPlayerBoard,
    .titleKey = "VURO_tetris",
    .gameTitleKey = "VURO_tetris",
    .roomWordKey = "VURO_roomTetris",
    .statusKey = "VURO_tetris",
    .seatOrder = {0, 1},
    .upright = true,
    .drawAnswerGame = 1,
    .achievementPlace = 8,
    .achievementsUnlisted = true,
    .listIcon = "game-tetris.png",
    .listCaptionKey = "VURO_tetris",
    .listIconName = "viewTetris",
    .listPlace = 9,
    .makeHandler = [] { return std::shared_ptr<IGameMessageHandler>(TetrisMessageHandler::getInstance()); },
})
