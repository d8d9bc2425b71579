#pragma once

// One input against the message handler of a two-player board table: the user
// joins table 8 of room 3 with Anna, then each message of the input is handed
// to the handler, followed by the main-thread work it posted and a second of
// the manual clock. Input: per message a byte choosing the command among those
// the game reads, a byte of payload length and the payload (cut short by the
// input's end). The table screen is the real one, made by GameController
// without a window. At the end the open table must still take a new stake.
#include "FuzzCheck.h"
#include "ScratchFolder.h"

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
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

namespace fuzzing {

struct TwoPlayerTable {
    GameController::Game game;
    std::span<const std::int16_t> commands;
    IGameMessageHandler& handler;
    // Makes the handler known to GameController again after a reset.
    std::function<void()> registerHandler;
};

inline platform::ManualClock& tableClock()
{
    static platform::ManualClock* clock = new platform::ManualClock();
    return *clock;
}

inline void initialiseTwoPlayerTable(const char* scratchName)
{
    static const ScratchFolder settings(scratchName);
    tableClock();
    platform::UserDefaults::setStandardDirectory(settings.path());
    Resources::getInstance();
}

inline void runTwoPlayerTable(const TwoPlayerTable& game, const std::uint8_t* data, std::size_t size)
{
    constexpr std::int16_t kJoin = 8;
    constexpr std::int16_t kStake = 19;
    constexpr std::int8_t kRoom = 3;
    constexpr std::int8_t kBoard = 8;
    auto& loop = platform::RunLoop::main();
    loop.reset();
    loop.bindToCurrentThread();
    loop.setClock(tableClock());
    GameController::resetForTesting();
    auto me = std::make_shared<Player>();
    me->setIDDB(7);
    me->setName("Minh");
    me->setMoney(5000);
    UIController::setMyInfo(me);
    const int gameId = GameController::gameId(game.game);
    UIController::setGameType(static_cast<std::int8_t>(gameId));

    transport::Message join(kJoin);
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
    game.handler.onMessage(join);
    loop.runUntilIdle();

    for (std::size_t at = 0; at + 2 <= size;) {
        const std::int16_t command = game.commands[data[at] % game.commands.size()];
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        at += 2;
        transport::Message message(command, std::vector<std::uint8_t>(data + at, data + at + length));
        at += length;
        game.handler.onMessage(message);
        loop.runUntilIdle();
        loop.advance(1.0);
    }

    // Still usable: the open table takes the next stake the server sets.
    auto table = GameController::twoPlayerScreen(game.game);
    FUZZ_CHECK(table != nullptr);
    const auto open = GameController::openTable(gameId);
    FUZZ_CHECK(open.has_value());
    transport::Message stake(kStake);
    stake.writeByte(open->roomId);
    stake.writeByte(open->boardId);
    stake.writeInt(424242);
    game.handler.onMessage(stake);
    loop.runUntilIdle();
    FUZZ_CHECK(table->dmoney() == 424242);

    GameController::resetForTesting();
    game.registerHandler();
    transport::MobileClient::resetForTesting();
    loop.reset();
    platform::Animator::reset();
}

} // namespace fuzzing
