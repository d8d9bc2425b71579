// What the Cờ tướng table costs: one frame of a game under way at phone and
// tablet size (the board, 32 pieces, markers, the timer ring, a chat bubble),
// and the work of a tap on one of the user's pieces (selection and its hints,
// which the run loop shows right after the tap). Without a display it draws with
// SDL's software renderer off screen. Run from the repository root so the layouts
// and pictures are found.
#include "app/UIController.h"
#include "support/FrameBench.h"
#include "support/MovesInTurn.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/cotuong/ui/CCBoard.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

std::shared_ptr<ChessPlayer> seated(int32_t id, const char* name)
{
    auto player = std::make_shared<ChessPlayer>();
    player->setIDDB(id);
    player->setName(name);
    player->setMoney(125000);
    player->setQuotaTime(600000);
    return player;
}

std::shared_ptr<CoTuongView> gameUnderWay(platform::Window& window)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(7);
    me->setName("minh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(5);
    auto table = std::make_shared<CoTuongView>();
    window.setRootViewController(table);
    table->setPlayersWithRoomId(3, 8, 7, 5000, { seated(12, "anna"), seated(7, "minh") });
    table->startWithMoveFirst(7, 60000);
    table->moveWithWho(7, 164, 167, 12);
    table->moveWithWho(12, 90, 87, 7);
    table->showChatWithSeat(1, "Nước này hay quá!");
    platform::RunLoop::main().runUntilIdle();
    return table;
}

// Frames of the game while its pieces move: each frame moves the clock on by a
// 60 Hz frame, and every tenth frame a player moves, the two chariots going
// back and forth by turns.
void BM_FrameOfACoTuongGame(benchmark::State& state)
{
    std::shared_ptr<CoTuongView> table;
    // The user's chariot, the other's, the user's back, the other's back.
    const std::array<bench_support::ReportedMove, 4> moves { { { 7, 167, 164, 12 }, { 12, 87, 90, 7 },
        { 7, 164, 167, 12 }, { 12, 90, 87, 7 } } };
    bench_support::drawFramesOnTheTestClock(
        state, 1,
        [&](platform::Window& window) {
            table = gameUnderWay(window);
            return table;
        },
        bench_support::movesEveryTenthFrame(table, moves));
}
BENCHMARK(BM_FrameOfACoTuongGame)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

// A tap on the user's chariot in the user's turn: the selection, then the hints
// the run loop adds right after; a second tap on it selects it again.
void BM_TapOnAnOwnPiece(benchmark::State& state)
{
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    // Touches find their view through the window's own shared pointer.
    auto shared = std::make_shared<platform::Window>(platform::Device::screenSize());
    platform::Window& window = *shared;
    auto table = gameUnderWay(window);
    const auto& board = *table->board();
    const platform::Point local = board.geometry().convertPoint(0, 0);
    const platform::Point at { board.frame().origin.x + local.x, board.frame().origin.y + local.y };
    auto& loop = platform::RunLoop::main();
    for (auto _ : state) {
        window.handleTouches({ { 0, platform::Touch::Phase::Began, at } });
        window.handleTouches({ { 0, platform::Touch::Phase::Ended, at } });
        loop.runUntilIdle();
    }
    window.setRootViewController(nullptr);
}
BENCHMARK(BM_TapOnAnOwnPiece)->Unit(benchmark::kMicrosecond);

} // namespace
