// The Caro table's handler, driven as TwoPlayerTableFuzz describes; afterwards
// the last stone, whatever the server sent, is a cell of the board.
// Libraries: game_caro_ui
#include "ScratchFolder.h"
#include "TwoPlayerTableFuzz.h"

#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroMessageHandler.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroView.h"

#include <array>

namespace {

using C = CaroCommand;

// An input byte picks an entry modulo 17, so 20 gives index 3, SC_SOMEONE_JOINBOARD. Reordering
// the list changes what stored inputs mean.
constexpr std::array<std::int16_t, 17> kCommands { C::SC_JOINBOARD_SUCCESS, C::SC_CHAT_FROM_BOARD, C::SC_KICK,
    C::SC_SOMEONE_JOINBOARD, C::SC_SOMEONE_LEAVEBOARD, C::SC_SOMEONE_READY, C::SC_SET_MONEY, C::SC_START, C::SC_MOVE,
    C::SC_MOVE_AND_WIN, C::SC_FORCE_LOSE, C::SC_OPPONENT_WANT_DRAW, C::SC_DRAW, C::SC_DENY_DRAW, C::SC_WANT_LOSE,
    C::SC_GAME_RESULT, C::SC_BUZZ };

// Built on first use and shared by both entry points. initialize() must come before run(), which
// dereferences the clock made there. The lambda registers the handler again after each run has
// reset GameController.
fuzzing::TwoPlayerTableFuzz& driver()
{
    static fuzzing::TwoPlayerTableFuzz instance(
        C::kGameId, [] { CaroMessageHandler::registerWithGameController(); });
    return instance;
}

// Called while the table is still up. A table that is no CaroView, or has no board, passes without
// a check.
void lastStoneIsOnTheBoard(const std::shared_ptr<TwoPlayerTableOperations>& table)
{
    auto caro = std::dynamic_pointer_cast<CaroView>(table);
    if (!caro || !caro->board())
        return;
    const auto& board = *caro->board();
    FUZZ_CHECK(board.xFocus() >= 0 && board.xFocus() < C::kBoardCells);
    FUZZ_CHECK(board.yFocus() >= 0 && board.yFocus() < C::kBoardCells);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Static, so that the settings folder lasts for all inputs and is removed at normal exit.
    static const fuzzing::ScratchFolder settings("caro_table");
    driver().initialize(settings.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    driver().run(data, size, *CaroMessageHandler::getInstance(), kCommands, lastStoneIsOnTheBoard);
    return 0;
}
