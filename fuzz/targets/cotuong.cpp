// The Cờ tướng table's handler, driven as TwoPlayerTableFuzz describes.
// Libraries: game_cotuong_ui
#include "ScratchFolder.h"
#include "TwoPlayerTableFuzz.h"

#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongMessageHandler.h"

#include <array>

namespace {

using C = CoTuongCommand;

// The size is spelled out: an eighteenth id without raising 17 does not compile, while removing
// one without lowering it leaves a trailing 0 in the list as a command id.
constexpr std::array<std::int16_t, 17> kCommands { C::SC_JOINBOARD_SUCCESS, C::SC_CHAT_FROM_BOARD, C::SC_KICK,
    C::SC_SOMEONE_JOINBOARD, C::SC_SOMEONE_LEAVEBOARD, C::SC_SOMEONE_READY, C::SC_SET_MONEY, C::SC_START, C::SC_MOVE,
    C::SC_MOVE_AND_WIN, C::SC_FORCE_LOSE, C::SC_OPPONENT_WANT_DRAW, C::SC_DRAW, C::SC_DENY_DRAW, C::SC_WANT_LOSE,
    C::SC_GAME_RESULT, C::SC_BUZZ };

// Built on the first call, which LLVMFuzzerInitialize makes, and then shared by every input, so
// whatever state it holds carries over from one run to the next.
fuzzing::TwoPlayerTableFuzz& driver()
{
    static fuzzing::TwoPlayerTableFuzz instance(
        C::kGameId, [] { CoTuongMessageHandler::registerWithGameController(); });
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const fuzzing::ScratchFolder settings("cotuong");
    driver().initialize(settings.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The empty callback adds nothing of this game's own to the run.
    driver().run(data, size, *CoTuongMessageHandler::getInstance(), kCommands, [](const auto&) {});
    return 0;
}
