// The chess table's handler, driven as TwoPlayerTableFuzz describes.
// Libraries: game_covua_ui
#include "ScratchFolder.h"
#include "TwoPlayerTableFuzz.h"

#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/network/CoVuaMessageHandler.h"

#include <array>

namespace {

using C = CoVuaCommand;

// The shared table commands, then the game's own.
constexpr std::array<std::int16_t, 18> kCommands { 8, 9, 11, 12, 14, 16, 19, 23, 24, 25, 26, 27, 37, 103, C::SC_START,
    C::SC_MOVE, C::SC_PLAYING, C::SC_CHESS_COMMAND };

// A function-local static, so the registration callback is handed over once, on first use, and
// each later call returns the same object.
fuzzing::TwoPlayerTableFuzz& driver()
{
    static fuzzing::TwoPlayerTableFuzz instance(
        C::kGameId, [] { CoVuaMessageHandler::registerWithGameController(); });
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const fuzzing::ScratchFolder settings("covua_table");
    // The folder is constructed before this first driver() call, and statics are destroyed in
    // reverse order, so at a normal exit the driver goes before the folder whose path it was
    // given.
    driver().initialize(settings.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    driver().run(data, size, *CoVuaMessageHandler::getInstance(), kCommands, [](const auto&) { });
    return 0;
}
