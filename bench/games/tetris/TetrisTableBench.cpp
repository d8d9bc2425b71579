// What the falling-block table costs: one frame of a game under way at phone
// and tablet size with its effects running (a settled stack with garbage, the
// falling piece and its ghost, the bouncing preview, the gauge stepping, the
// bricks of cleared rows flying off, a chat bubble), and the work of one swipe
// step that moves the piece. Without a display it draws with SDL's software
// renderer off screen. Run from the repository root so the layouts and pictures
// are found.
#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/tetris/ui/TetrisView.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Touch.h"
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

// A game some pieces into its run: they fell and settled by the drop tick, the
// opponent's garbage came in under the last, and the gauge stands at 9 rows.
std::shared_ptr<TetrisView> gameUnderWay(platform::Window& window)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(7);
    me->setName("minh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(8);
    auto table = std::make_shared<TetrisView>();
    window.setRootViewController(table);
    // The game's time is moved on by hand: its drop tick, gauge and effects.
    static platform::ManualClock clock;
    auto& loop = platform::RunLoop::main();
    loop.setClock(clock);
    table->setPlayersWithRoomId(3, 8, 7, 5000, { seated(12, "anna"), seated(7, "minh") });
    table->startWithBricks({ 1, 0, 2, 3, 6, 4, 5 });
    table->getHeightFromServerWithHeight(9);
    loop.advance(30);
    table->addRandomWithRos({ 3, 5, 8 });
    loop.advance(12);
    table->showChatWithSeat(1, "Đỡ này!");
    loop.runUntilIdle();
    return table;
}

void BM_FrameOfATetrisGameWithEffects(benchmark::State& state)
{
    std::shared_ptr<TetrisView> table;
    bench_support::drawFramesOf(state,
        [&](platform::Window& window) {
            table = gameUnderWay(window);
            return table;
        },
        [&](int frame) {
            // Twice a second two rows' bricks start flying, the table bounces and
            // the preview is redrawn with its bounce, as at a lock that clears.
            if (frame % 30 == 1) {
                games::tetris::TetrisEngineListener& effects = *table;
                effects.effectBingo(18);
                effects.effectBingo(19);
                effects.effectBouncingView();
                effects.drawNextBlock();
            }
            platform::RunLoop::main().advance(1.0 / 60);
        });
}
BENCHMARK(BM_FrameOfATetrisGameWithEffects)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

// One step of a swipe that moves the falling piece a column: the touch, the
// engine's move and the pictures it shifts and the ghost it redraws.
void BM_SwipeStepMovesThePiece(benchmark::State& state)
{
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    // Touches find their view through the window's own shared pointer.
    auto window = std::make_shared<platform::Window>(platform::Device::screenSize());
    auto table = gameUnderWay(*window);
    const auto at = [&](platform::Point p) { return table->stage()->convertPointTo(p, nullptr); };
    auto& loop = platform::RunLoop::main();
    double x = 160;
    double direction = 20;
    window->handleTouches({ { 0, platform::Touch::Phase::Began, at({ x, 200 }) } });
    for (auto _ : state) {
        if (x > 220 || x < 100)
            direction = -direction;
        x += direction;
        window->handleTouches({ { 0, platform::Touch::Phase::Moved, at({ x, 200 }) } });
        loop.runUntilIdle();
    }
    window->handleTouches({ { 0, platform::Touch::Phase::Ended, at({ x, 200 }) } });
    window->setRootViewController(nullptr);
}
BENCHMARK(BM_SwipeStepMovesThePiece)->Unit(benchmark::kMicrosecond);

} // namespace
