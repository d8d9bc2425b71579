#pragma once

// Drives a two-player table's message handler as the reading thread would: the
// user (Minh, id 7) joins table 8 of room 3 opposite Anna (12), then a run of
// server messages taken from the input, each followed by the main-thread work it
// posted and a second of the manual clock. The table screen is the real one,
// made by GameController without a window. Input: per message a byte choosing
// the command among `commands`, a byte of payload length and the payload (cut
// short by the input's end).
#include "FuzzCheck.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/GameController.h"
#include "lobby/IGameMessageHandler.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animator.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace fuzzing {

class TwoPlayerTableFuzz {
public:
    static constexpr std::int8_t kRoom = 3;
    static constexpr std::int8_t kBoard = 8;
    static constexpr std::int16_t kJoinReply = 8;
    static constexpr std::int16_t kSetMoney = 19;

    TwoPlayerTableFuzz(std::int8_t gameId, std::function<void()> registerHandler)
        : m_gameId(gameId), m_registerHandler(std::move(registerHandler))
    {
    }

    // Once per process: the manual clock and a settings folder of its own.
    void initialize(const std::filesystem::path& settingsFolder)
    {
        m_clock = std::make_unique<platform::ManualClock>();
        platform::UserDefaults::setStandardDirectory(settingsFolder);
        Resources::getInstance();
    }

    // Runs one input through `handler`; `check` looks at the table afterwards,
    // before it is taken down.
    template <class Commands>
    void run(const std::uint8_t* data, std::size_t size, IGameMessageHandler& handler, const Commands& commands,
        const std::function<void(const std::shared_ptr<TwoPlayerTableOperations>&)>& check)
    {
        auto& loop = platform::RunLoop::main();
        loop.reset();
        loop.bindToCurrentThread();
        loop.setClock(*m_clock);
        GameController::resetForTesting();
        auto me = std::make_shared<Player>();
        me->setIDDB(7);
        me->setName("Minh");
        me->setMoney(5000);
        UIController::setMyInfo(me);
        UIController::setGameType(m_gameId);

        auto join = joinReply();
        handler.onMessage(join);
        loop.runUntilIdle();

        for (std::size_t at = 0; at + 2 <= size;) {
            const std::int16_t command = commands[data[at] % commands.size()];
            const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
            at += 2;
            transport::Message message(command, std::vector<std::uint8_t>(data + at, data + at + length));
            at += length;
            handler.onMessage(message);
            loop.runUntilIdle();
            loop.advance(1.0);
        }

        // Still usable: the open table takes the next stake the server sets.
        auto table = GameController::twoPlayerScreenOfGameId(m_gameId);
        FUZZ_CHECK(table != nullptr);
        const auto open = GameController::openTable(m_gameId);
        FUZZ_CHECK(open.has_value());
        transport::Message stake(kSetMoney);
        stake.writeByte(open->roomId);
        stake.writeByte(open->boardId);
        stake.writeInt(424242);
        handler.onMessage(stake);
        loop.runUntilIdle();
        FUZZ_CHECK(table->dmoney() == 424242);
        check(table);

        table.reset();
        GameController::resetForTesting();
        m_registerHandler();
        transport::MobileClient::resetForTesting();
        loop.reset();
        platform::Animator::reset();
    }

private:
    static transport::Message joinReply()
    {
        transport::Message join(kJoinReply);
        join.writeByte(kRoom);
        join.writeByte(kBoard);
        join.writeInt(12);
        join.writeInt(100);
        for (const auto& [id, name] : { std::pair { 12, "anna" }, std::pair { 7, "minh" } }) {
            join.writeInt(id);
            join.writeUTF(name);
            join.writeLong(5000);
            join.writeShort(0);
            join.writeInt(100);
            join.writeBool(0);
        }
        return join;
    }

    std::int8_t m_gameId;
    std::function<void()> m_registerHandler;
    std::unique_ptr<platform::ManualClock> m_clock;
};

} // namespace fuzzing
