// The Cờ tướng table's handler: the input is a run of server messages for a table
// the user has joined (fuzz/TwoPlayerTableRun.h).
#include "TwoPlayerTableRun.h"

#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongMessageHandler.h"

#include <array>

namespace {

using C = CoTuongCommand;

constexpr std::array<std::int16_t, 17> kCommands { C::SC_JOINBOARD_SUCCESS, C::SC_CHAT_FROM_BOARD, C::SC_KICK,
    C::SC_SOMEONE_JOINBOARD, C::SC_SOMEONE_LEAVEBOARD, C::SC_SOMEONE_READY, C::SC_SET_MONEY, C::SC_START, C::SC_MOVE,
    C::SC_MOVE_AND_WIN, C::SC_FORCE_LOSE, C::SC_OPPONENT_WANT_DRAW, C::SC_DRAW, C::SC_DENY_DRAW, C::SC_WANT_LOSE,
    C::SC_GAME_RESULT, C::SC_BUZZ };

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::initialiseTwoPlayerTable("cotuong");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::runTwoPlayerTable({ GameController::Game::CoTuong, kCommands, *CoTuongMessageHandler::getInstance(),
                                   [] { CoTuongMessageHandler::registerWithGameController(); } },
        data, size);
    return 0;
}
