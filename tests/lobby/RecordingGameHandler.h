#pragma once

#include "lobby/IGameMessageHandler.h"
#include "lobby/OpenTable.h"
#include "lobby/SharedTableReader.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// A game's message handler as the lobby sees one: it answers one game id, records
// the commands handed to it, and reads the join (8) and the table chat (9) with
// the shared layouts, keeping a chat only when it names the open table.
class RecordingGameHandler : public IGameMessageHandler {
public:
    explicit RecordingGameHandler(int8_t gameId)
        : m_gameId(gameId)
    {
    }

    bool isGameType(int8_t gameId) const override { return gameId == m_gameId; }
    void onMessage(transport::Message& message) override;
    void onPostSetupGameType() override { ++postSetups; }

    std::vector<int> commands() const;
    std::vector<std::string> chats() const;
    SharedTableReader::JoinBoard lastJoin() const;

    std::atomic<int> postSetups { 0 };

private:
    int8_t m_gameId;
    OpenTable m_openTable;
    mutable std::mutex m_mutex;
    std::vector<int> m_commands;
    std::vector<std::string> m_chats;
    SharedTableReader::JoinBoard m_lastJoin;
};
