/*
 * Offers each message to the shared bet table reader first and gives it to the game's own reader
 * only if that one declines it. It also sets up the four-seat board grid and the title when the
 * game is chosen.
 */
#include "games/baicao/network/BetTableMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/baicao/network/BetTableReader.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"
#include "transport/NamedException.h"

void BetTableMessageHandler::onPostSetupGameType()
{
    IBoardGridScreen::setType(IBoardGridScreen::kFourSeats);
    UIController::setGameTitle(Util::format("%@", { Resources::getInstance().textOrEmpty(m_titleKey) }));
}

void BetTableMessageHandler::onMessage(transport::Message& message)
{
    try {
        // The handler is inside the try as well as the reading, so a standard exception from
        // either ends this message only.
        if (!BetTableReader::readSharedCommand(message, m_events))
            readGameCommand(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
    }
}

void BetTableMessageHandler::readGameCommand(transport::Message& message)
{
    switch (message.commandId()) {
    case SC_START: onStartGame(message); break;
    case SC_MOVE: onMove(message); break;
    case SC_STOP_GAME: onStopGame(message); break;
    case SC_PLAYING: onPlaying(message); break;
    default: break;
    }
}
