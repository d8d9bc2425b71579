/*
 * Sorts incoming messages by command id: the game's own readers come first, ids listed as unread
 * are dropped, and the rest go to the shared table events. The events object is held by reference
 * and must outlive the handler.
 */
#include "games/common/ui/TwoPlayerMessageHandler.h"

#include "games/common/ui/TwoPlayerTableEvents.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"
#include "platform/foundation/NamedException.h"

#include <algorithm>
#include <exception>
#include <utility>

TwoPlayerMessageHandler::TwoPlayerMessageHandler(int8_t gameId, const TwoPlayerTableEvents& events,
    std::vector<GameCommand> own, IdLog idLog, std::vector<int16_t> unreadShared)
    : m_gameId(gameId), m_events(events), m_own(std::move(own)), m_idLog(idLog), m_unreadShared(std::move(unreadShared))
{
}

void TwoPlayerMessageHandler::onPostSetupGameType()
{
    IBoardGridScreen::setType(IBoardGridScreen::kTwoPlayers);
}

void TwoPlayerMessageHandler::onMessage(transport::Message& message)
{
    if (m_idLog == IdLog::EveryCommand)
        platform::Log::format("message id: %d", int { message.commandId() });
    // Nothing here undoes what a reader did before it threw, so a reader should take in the whole
    // message before it changes any state.
    try {
        read(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception %s", platform::NamedException::nameOf(e).c_str());
    }
}

void TwoPlayerMessageHandler::read(transport::Message& message) const
{
    const int16_t command = message.commandId();
    // The first entry with the id wins, even over `m_unreadShared`, and its `read` must not be
    // null.
    for (const GameCommand& own : m_own) {
        if (own.id != command)
            continue;
        if (own.logLine)
            platform::Log::print(own.logLine);
        own.read(message);
        return;
    }
    if (std::find(m_unreadShared.begin(), m_unreadShared.end(), command) == m_unreadShared.end())
        m_events.onSharedTableMessage(message);
}
