/*
 * Binds a card table's requests to calls on the lobby's service. Requests about the open board
 * look up room and board through the screen at the moment they are made, while player info and
 * leaving work from their arguments alone and never touch the screen.
 */
#include "games/common/ui/CardTableIntents.h"

#include "games/common/ui/CardTableScreen.h"
#include "lobby/GlobalService.h"

CardTableIntents CardTableIntents::throughLobby(const CardTableScreen& table)
{
    // The lambdas copy this pointer, not the ids: a table that moves from board 3 to board 5 sends
    // its next ready to board 5 without new intents.
    const CardTableScreen* screen = &table;
    CardTableIntents intents;
    intents.onPlayerInfo = [](int32_t userId) { GlobalService::getInstance().requestInfoOfWithIDDB(userId); };
    intents.onReady = [screen](bool ready) {
        GlobalService::getInstance().readyWithRoomId(screen->roomId(), screen->boardId(), ready);
    };
    intents.onStart = [screen] {
        GlobalService::getInstance().startGameWithRoomId(screen->roomId(), screen->boardId());
    };
    intents.onChat = [screen](const std::string& text) {
        GlobalService::getInstance().chatToBoardWithRoom(screen->roomId(), screen->boardId(), text);
    };
    intents.onKick = [screen](int32_t userId) {
        GlobalService::getInstance().kickWithRoomId(screen->roomId(), screen->boardId(), userId);
    };
    intents.onLeave = [](int8_t roomId, int8_t boardId) {
        GlobalService::getInstance().leaveBoardWithRoomId(roomId, boardId);
    };
    return intents;
}
