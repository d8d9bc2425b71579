#pragma once

#include <cstdint>

namespace transport {
class Message;
}

// What each game's message handler answers for the lobby. The lobby keeps the
// registered handlers in one list (GlobalLogicHandler) and hands every command it
// does not read itself to the one that is current.
class IGameMessageHandler {
public:
    virtual ~IGameMessageHandler() = default;

    // Yes exactly for the handler's own game id.
    virtual bool isGameType(int8_t gameId) const = 0;
    // Reads and handles one message the lobby passed on; on the reading thread,
    // inside the handler's own guard.
    virtual void onMessage(transport::Message& message) = 0;
    // Called right after the handler became the current one: sets the game's title
    // and the board grid's kind.
    virtual void onPostSetupGameType() = 0;
};
