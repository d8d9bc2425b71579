/*
 * Sorts the bet tables' own messages by command id and hands each, still unread, to the matching
 * virtual method of the game's reader. The base class is given the four-seat count and the events
 * object.
 */
#include "games/common/ui/BetTableMessageHandler.h"

#include "games/common/ui/BetTableEvents.h"
#include "lobby/IBoardGridScreen.h"
#include "transport/Message.h"

BetTableMessageHandler::BetTableMessageHandler(int8_t gameId, BetTableEvents& events)
    : CardTableMessageHandler(gameId, IBoardGridScreen::kFourSeats, events)
{
}

void BetTableMessageHandler::onGameMessage(transport::Message& message)
{
    switch (message.commandId()) {
    case SC_START: onStartGame(message); break;
    case SC_MOVE: onMove(message); break;
    case SC_STOP_GAME: onStopGame(message); break;
    case SC_PLAYING: onPlaying(message); break;
    default: break;
    }
}
