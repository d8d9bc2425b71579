/*
 * Builds the callbacks through which a two-player table reaches the lobby service. Each callback
 * asks the table for its room and board when it runs, so a table that changes board needs no new
 * wiring.
 */
#include "games/common/ui/BoardTableIntents.h"

#include "games/common/ui/TwoPlayerTableOperations.h"
#include "lobby/GlobalService.h"

BoardTableIntents BoardTableIntents::throughLobby(const TwoPlayerTableOperations& table)
{
    // The lambdas copy this pointer, since the local variable is gone by the time they run.
    const TwoPlayerTableOperations* screen = &table;
    BoardTableIntents intents;
    intents.onStart = [screen] {
        GlobalService::getInstance().startGameWithRoomId(screen->roomID(), screen->boardID());
    };
    intents.onReady = [screen](bool ready) {
        GlobalService::getInstance().readyWithRoomId(screen->roomID(), screen->boardID(), ready);
    };
    intents.onLeave = [screen] {
        GlobalService::getInstance().leaveBoardWithRoomId(screen->roomID(), screen->boardID());
    };
    intents.onChat = [screen](const std::string& text) {
        GlobalService::getInstance().chatToBoardWithRoom(screen->roomID(), screen->boardID(), text);
    };
    return intents;
}
