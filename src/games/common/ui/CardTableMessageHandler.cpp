/*
 * Offers each message to the shared table events first and passes it to the game's own reader only
 * when they return false. A std::exception from either is logged here and does not reach the
 * caller.
 */
#include "games/common/ui/CardTableMessageHandler.h"

#include "games/common/ui/CardTableEvents.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"
#include "platform/foundation/NamedException.h"

void CardTableMessageHandler::onPostSetupGameType()
{
    IBoardGridScreen::setType(m_gridType);
}

void CardTableMessageHandler::onMessage(transport::Message& message)
{
    try {
        if (!m_events.onSharedTableMessage(message))
            onGameMessage(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception %s", platform::NamedException::nameOf(e).c_str());
    }
}
