// The chess table's handler: the input is a run of server messages for a table
// the user has joined (fuzz/TwoPlayerTableRun.h).
#include "TwoPlayerTableRun.h"

#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/network/CoVuaMessageHandler.h"

#include <array>

namespace {

using C = CoVuaCommand;

// The shared table commands, then the game's own.
constexpr std::array<std::int16_t, 18> kCommands { 8, 9, 11, 12, 14, 16, 19, 23, 24, 25, 26, 27, 37, 103, C::SC_START,
    C::SC_MOVE, C::SC_PLAYING, C::SC_CHESS_COMMAND };

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::initialiseTwoPlayerTable("covua");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::runTwoPlayerTable({ GameController::Game::CoVua, kCommands, *CoVuaMessageHandler::getInstance(),
                                   [] { CoVuaMessageHandler::registerWithGameController(); } },
        data, size);
    return 0;
}
