// The falling-block table's handler: the input is a run of server messages for a
// table the user has joined, handed to the game's message handler one by one, each
// followed by the main-thread work it posted and a second of the manual clock.
// Input: per message a byte choosing the command among those the game reads, a
// byte of payload length and the payload (cut short by the input's end). The
// table screen is the real one, made by GameController without a window.
// Libraries: game_tetris_ui
#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/GameController.h"
#include "games/tetris/network/TetrisCommand.h"
#include "games/tetris/network/TetrisMessageHandler.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animator.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

using C = TetrisCommand;

constexpr std::array<std::int16_t, 13> kCommands { C::SC_JOINBOARD_SUCCESS, C::SC_CHAT_FROM_BOARD, C::SC_KICK,
    C::SC_SOMEONE_JOINBOARD, C::SC_SOMEONE_LEAVEBOARD, C::SC_SOMEONE_READY, C::SC_SET_MONEY, C::SC_START,
    C::SC_FORCE_LOSE, C::SC_OPPONENT_WANT_DRAW, C::SC_GAME_RESULT, C::SC_TETRIS_COMMAND, C::SC_BUZZ };
constexpr std::int8_t kRoom = 3;
constexpr std::int8_t kBoard = 8;

platform::ManualClock* manualClock;

transport::Message joinReply()
{
    transport::Message join(C::SC_JOINBOARD_SUCCESS);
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const fuzzing::ScratchFolder settings("tetris_table");
    manualClock = new platform::ManualClock();
    platform::UserDefaults::setStandardDirectory(settings.path());
    Resources::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& loop = platform::RunLoop::main();
    loop.reset();
    loop.bindToCurrentThread();
    loop.setClock(*manualClock);
    GameController::resetForTesting();
    auto me = std::make_shared<Player>();
    me->setIDDB(7);
    me->setName("Minh");
    me->setMoney(5000);
    UIController::setMyInfo(me);
    UIController::setGameType(C::kGameId);

    auto& handler = *TetrisMessageHandler::getInstance();
    auto join = joinReply();
    handler.onMessage(join);
    loop.runUntilIdle();

    for (std::size_t at = 0; at + 2 <= size;) {
        const std::int16_t command = kCommands[data[at] % kCommands.size()];
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        at += 2;
        transport::Message message(command, std::vector<std::uint8_t>(data + at, data + at + length));
        at += length;
        handler.onMessage(message);
        loop.runUntilIdle();
        loop.advance(1.0);
    }

    // Still usable: the open table takes the next stake the server sets.
    auto table = GameController::twoPlayerScreenOfGameId(C::kGameId);
    FUZZ_CHECK(table != nullptr);
    const auto open = GameController::openTable(C::kGameId);
    FUZZ_CHECK(open.has_value());
    transport::Message stake(C::SC_SET_MONEY);
    stake.writeByte(open->roomId);
    stake.writeByte(open->boardId);
    stake.writeInt(424242);
    handler.onMessage(stake);
    loop.runUntilIdle();
    FUZZ_CHECK(table->dmoney() == 424242);

    GameController::resetForTesting();
    TetrisMessageHandler::registerWithGameController();
    transport::MobileClient::resetForTesting();
    loop.reset();
    platform::Animator::reset();
    return 0;
}
