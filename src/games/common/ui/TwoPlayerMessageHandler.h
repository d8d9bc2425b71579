#pragma once

#include "games/common/ui/GameController.h"
#include "lobby/IGameMessageHandler.h"

#include <cstdint>
#include <memory>
#include <vector>

class TwoPlayerTableEvents;

// The reader of a two-player table (Caro, Cờ tướng, chess, the falling-block
// game): each game names its own commands and their readers; every other command
// is a shared table command, read by the game's TwoPlayerTableEvents. Everything
// runs on the reading thread; a command cut short is dropped whole with one log
// line.
class TwoPlayerMessageHandler : public IGameMessageHandler {
public:
    bool isGameType(int8_t gameId) const override { return gameId == m_gameId; }
    void onMessage(transport::Message& message) override;
    // The board grid counts two seats.
    void onPostSetupGameType() override;

    // One of the game's own commands: its id, the line logged as it is read
    // (null: none), and its reader, which throws when the message is cut short.
    struct GameCommand {
        int16_t id = 0;
        const char* logLine = nullptr;
        void (*read)(transport::Message& message) = nullptr;
    };

    // Whether each command's id is logged as it arrives.
    enum class IdLog { None, EveryCommand };

protected:
    // `unreadShared`: shared commands the game leaves unread, as it leaves any id
    // it does not know.
    TwoPlayerMessageHandler(int8_t gameId, const TwoPlayerTableEvents& events,
        std::vector<GameCommand> own, IdLog idLog = IdLog::None, std::vector<int16_t> unreadShared = {});

    // The one handler of class `Handler`, made at first use.
    template <class Handler>
    static const std::shared_ptr<Handler>& instance()
    {
        static const std::shared_ptr<Handler> made = std::make_shared<Handler>();
        return made;
    }
    // Makes that handler the one GameController registers for `gameId` (tests
    // that reset GameController register it again).
    template <class Handler>
    static bool registerInstance(int8_t gameId)
    {
        GameController::setMessageHandler(gameId, [] { return instance<Handler>(); });
        return true;
    }

private:
    void read(transport::Message& message) const;

    int8_t m_gameId;
    const TwoPlayerTableEvents& m_events;
    std::vector<GameCommand> m_own;
    IdLog m_idLog;
    std::vector<int16_t> m_unreadShared;
};
