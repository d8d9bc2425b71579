/*
 * Reads joins and table chats into records a test can fetch, and lists every command received. A
 * join opens the table against which later chats are checked. The mutex guards the records, and
 * the getters return copies, so a test may look while another thread delivers messages.
 */
#include "RecordingGameHandler.h"

#include "lobby/LobbyCommand.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"
#include "platform/foundation/NamedException.h"

#include <exception>

void RecordingGameHandler::onMessage(transport::Message& message)
{
    try {
        switch (message.commandId()) {
        case LobbyCommand::SC_JOINBOARD_SUCCESS: {
            // The whole reply is read before anything is stored, so one that throws leaves the
            // open table and the last join unchanged.
            auto join = SharedTableReader::readJoinBoard(message, [] { return std::make_shared<Player>(); });
            m_openTable.joined(join.table.roomId, join.table.boardId);
            std::lock_guard lock(m_mutex);
            m_lastJoin = std::move(join);
            break;
        }
        case LobbyCommand::SC_CHAT_FROM_BOARD: {
            auto chat = SharedTableReader::readChatFromBoard(message);
            // Leaves only the switch: a chat for another table is dropped, yet its command is
            // still counted below.
            if (!m_openTable.isOpen(chat.table.roomId, chat.table.boardId))
                break;
            std::lock_guard lock(m_mutex);
            m_chats.push_back(chat.text);
            break;
        }
        default: break;
        }
    } catch (const std::exception& e) {
        platform::Log::format("Exception %s", platform::NamedException::nameOf(e).c_str());
    }
    // Counted once handled, so a test that waits for the count sees what it did.
    std::lock_guard lock(m_mutex);
    m_commands.push_back(message.commandId());
}

std::vector<int> RecordingGameHandler::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

std::vector<std::string> RecordingGameHandler::chats() const
{
    std::lock_guard lock(m_mutex);
    return m_chats;
}

SharedTableReader::JoinBoard RecordingGameHandler::lastJoin() const
{
    std::lock_guard lock(m_mutex);
    return m_lastJoin;
}
