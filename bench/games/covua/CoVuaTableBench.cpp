// What the chess table costs: frames of a game under way at phone and tablet
// size while its pieces move (the board, 31 pieces, the last-move marker, the
// timer ring, a chat bubble), and the work of a tap on one of the user's pieces (raising it and
// marking its targets). Without a display it draws with SDL's software renderer
// off screen. Run from the repository root so the layouts and pictures are found.
#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/covua/ui/CoVuaView.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"
#include "support/FrameBench.h"
#include "support/MovesInTurn.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int sq(char file, int rank) { return 10 * (file - 'a') + rank - 1; }

std::shared_ptr<ChessPlayer> seated(int32_t id, const char* name)
{
    auto player = std::make_shared<ChessPlayer>();
    player->setIDDB(id);
    player->setName(name);
    player->setMoney(125000);
    player->setQuotaTime(600);
    return player;
}

std::shared_ptr<CoVuaView> gameUnderWay(platform::Window& window)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(7);
    me->setName("minh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(9);
    auto table = std::make_shared<CoVuaView>();
    window.setRootViewController(table);
    table->setPlayersWithRoomId(3, 8, 7, 5000, { seated(12, "anna"), seated(7, "minh") });
    table->startWithMoveFirst(7, 60);
    table->moveWithWho(7, sq('e', 2), sq('e', 4), 12);
    table->moveWithWho(12, sq('d', 7), sq('d', 5), 7);
    table->moveWithWho(7, sq('e', 4), sq('d', 5), 12);
    table->moveWithWho(12, sq('g', 8), sq('f', 6), 7);
    table->showChatWithSeat(1, "Nước này hay quá!");
    platform::RunLoop::main().runUntilIdle();
    return table;
}

// Frames of the game while its pieces move: each frame moves the clock on by a
// 60 Hz frame, and every tenth frame a player moves, the two kings' knights
// going out and back by turns.
void BM_FrameOfAChessGame(benchmark::State& state)
{
    std::shared_ptr<CoVuaView> table;
    // The user's knight out, the other's back, the user's back, the other's out.
    const std::array<bench_support::ReportedMove, 4> moves { { { 7, sq('g', 1), sq('f', 3), 12 },
        { 12, sq('f', 6), sq('g', 8), 7 }, { 7, sq('f', 3), sq('g', 1), 12 }, { 12, sq('g', 8), sq('f', 6), 7 } } };
    bench_support::drawFramesOnTheTestClock(
        state, 1,
        [&](platform::Window& window) {
            table = gameUnderWay(window);
            return table;
        },
        bench_support::movesEveryTenthFrame(table, moves));
}
BENCHMARK(BM_FrameOfAChessGame)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

// A tap on the user's queen in the user's turn: it rises and its targets are
// marked; the next tap on it puts it down, the one after raises it again. The
// taps come a second apart on a manual clock, as a player's would, so that the
// bob and its animations of one tap are over before the next.
void BM_TapOnAnOwnPiece(benchmark::State& state)
{
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    // Touches find their view through the window's own shared pointer.
    auto shared = std::make_shared<platform::Window>(platform::Device::screenSize());
    platform::Window& window = *shared;
    auto& loop = platform::RunLoop::main();
    platform::ManualClock clock;
    loop.setClock(clock);
    auto table = gameUnderWay(window);
    const platform::Point at = table->geometry().pieceCentre(7, 3);
    for (auto _ : state) {
        window.handleTouches({ { 0, platform::Touch::Phase::Began, at } });
        window.handleTouches({ { 0, platform::Touch::Phase::Ended, at } });
        loop.runUntilIdle();
        state.PauseTiming();
        loop.advance(1.0);
        state.ResumeTiming();
    }
    window.setRootViewController(nullptr);
    loop.setClock(platform::Clock::real());
}
BENCHMARK(BM_TapOnAnOwnPiece)->Unit(benchmark::kMicrosecond);

} // namespace
