// What the Caro table costs: one frame of a game under way at phone and tablet
// size (the grid of 21 + 21 lines, forty stones, the last-move frame, the timer
// ring, a chat bubble). Without a display it draws with SDL's software renderer off screen. Run from
// the repository root so the layouts and pictures are found.
#include "app/UIController.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroView.h"
#include "games/common/ui/ChessPlayer.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"
#include "support/FrameBench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::shared_ptr<ChessPlayer> seated(int32_t id, const char* name)
{
    auto player = std::make_shared<ChessPlayer>();
    player->setIDDB(id);
    player->setName(name);
    player->setMoney(125000);
    return player;
}

std::shared_ptr<CaroView> gameUnderWay(platform::Window& window)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(7);
    me->setName("minh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(1);
    auto table = std::make_shared<CaroView>();
    window.setRootViewController(table);
    table->setPlayersWithRoomId(3, 8, 7, 5000, { seated(12, "anna"), seated(7, "minh") });
    table->startWithMoveFirst(7, 20000, true);
    // Forty stones round the middle, the user's turn again at the end.
    for (int32_t k = 0; k < 40; ++k) {
        const int32_t mover = k % 2 == 0 ? 7 : 12;
        table->moveWithWho(mover, 5 + k % 10, 5 + k / 10 * 2 + k % 2, mover == 7 ? 12 : 7);
    }
    table->showChatWithSeat(1, "Nước này hay quá!");
    platform::RunLoop::main().runUntilIdle();
    return table;
}

// Frames of the game on a clock moved by hand, a 60 Hz frame at a time, so
// that every run draws the same frames: past the opening, a stone is played
// every twentieth frame, the last-move frame gliding to it, on the free rows
// below the forty stones and then above them.
void BM_FrameOfACaroGame(benchmark::State& state)
{
    std::shared_ptr<CaroView> table;
    int32_t stones = 0;
    bench_support::drawFramesOnTheTestClock(
        state, 2,
        [&](platform::Window& window) {
            table = gameUnderWay(window);
            return table;
        },
        [&](int frame) {
            if (frame % 20 == 0) {
                const int32_t cell = stones % (12 * 21);
                const int32_t row = cell / 21 < 7 ? 14 + cell / 21 : cell / 21 - 7;
                const int32_t mover = stones % 2 == 0 ? 12 : 7;
                table->moveWithWho(mover, cell % 21, row, mover == 7 ? 12 : 7);
                ++stones;
            }
        });
}
BENCHMARK(BM_FrameOfACaroGame)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

} // namespace
