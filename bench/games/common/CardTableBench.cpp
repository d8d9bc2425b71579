// What one frame of a full card table costs at phone and tablet size: the table
// screen from its layout with four seated players, thirteen cards in the user's
// hand, cards on the table, a bubble at every seat and the turn bar running.
// Run from the repository root so the layouts and pictures are found.
#include "app/UIController.h"
#include "games/common/ui/TurnClock.h"
#include "platform/foundation/ManualClock.h"
#include "support/FrameBench.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/GameCardView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

BENCHMARK(bench_support::BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_support::BM_DrawingFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void useManualClock()
{
    static platform::ManualClock clock;
    platform::RunLoop::main().setClock(clock);
}

std::shared_ptr<GameCardView> seatedTable(platform::Window& window)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(1);
    me->setName("binh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(3);

    auto table = std::make_shared<GameCardView>();
    window.setRootViewController(table);
    GameCardView::PlayerList players;
    for (int32_t id = 1; id <= 4; ++id) {
        auto player = std::make_shared<Player>();
        player->setIDDB(id);
        player->setName("Người chơi " + std::to_string(id));
        player->setMoney(125000 * id);
        players.push_back(player);
    }
    table->resetView();
    table->setupPlayersWithRoom(1, 2, 1, 5000, players);
    table->resetSeat();
    return table;
}

std::shared_ptr<GameCardView> fullTable(platform::Window& window)
{
    auto table = seatedTable(window);
    const double cardWidth = CardView::cardWidth();
    const platform::Point centre = CardView::tableCentre();
    for (int card = 0; card < 13; ++card) {
        auto view = std::make_shared<CardView>(int8_t(card * 4 % 52));
        view->setCenter({ centre.x - 6 * cardWidth / 2 + card * cardWidth / 2, centre.y + 2.2 * cardWidth });
        table->view().addSubview(view);
    }
    for (int card = 0; card < 4; ++card) {
        auto view = std::make_shared<CardView>(int8_t(40 + card));
        view->setCenter({ centre.x - cardWidth + card * cardWidth / 2, centre.y });
        table->view().addSubview(view);
    }
    for (int32_t seat = 0; seat < 4; ++seat)
        table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
    table->setInterval(20);
    table->startTurnWithPlayer(2);
    return table;
}

// A frame of the full table while its turn bar runs: each frame moves the
// clock on by two steps of the bar, so that every frame draws the bar moved
// by more than a pixel's fraction; a turn is started
// again before it runs out, and the bubbles shown again before they go.
void BM_FrameOfAFullCardTable(benchmark::State& state)
{
    useManualClock();
    std::shared_ptr<GameCardView> table;
    bench_support::drawFramesOf(
        state,
        [&](platform::Window& window) {
            table = fullTable(window);
            return table;
        },
        [&](int frame) {
            if (frame % 50 == 0)
                table->startTurnWithPlayer(2);
            if (frame % 12 == 0) {
                for (int32_t seat = 0; seat < 4; ++seat)
                    table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
            }
            platform::RunLoop::main().advance(2 * TurnClock::kBarStepSeconds);
        });
}
BENCHMARK(BM_FrameOfAFullCardTable)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

// A full table where only the turn bar moves on: one step of the bar a frame.
// A turn is started again (untimed) before it runs out.
void BM_FrameWhereOnlyTheTurnBarMoves(benchmark::State& state)
{
    useManualClock();
    std::shared_ptr<GameCardView> table;
    bench_support::drawChangedFramesOf(
        state,
        [&](platform::Window& window) {
            table = fullTable(window);
            return table;
        },
        [&](int frame) {
            if (frame % 100 == 0) {
                table->startTurnWithPlayer(2);
                platform::RunLoop::main().runUntilIdle();
            }
            platform::RunLoop::main().advance(TurnClock::kBarStepSeconds);
        });
}
BENCHMARK(BM_FrameWhereOnlyTheTurnBarMoves)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Seated at a table between games, the owner's start button blinking: one
// change of its picture a frame.
void BM_FrameWhereOnlyTheStartButtonBlinks(benchmark::State& state)
{
    useManualClock();
    std::shared_ptr<GameCardView> table;
    bench_support::drawChangedFramesOf(
        state,
        [&](platform::Window& window) {
            table = seatedTable(window);
            table->setOwnerWithNewOwner(1);
            return table;
        },
        [&](int) { platform::RunLoop::main().advance(0.2); });
}
BENCHMARK(BM_FrameWhereOnlyTheStartButtonBlinks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The work of one tap on a card of the hand: the toggle and the table's answer.
void BM_ToggleACardOfTheHand(benchmark::State& state)
{
    platform::RunLoop::main();
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    UIController::setGameType(3);
    CardView card(int8_t(17));
    for (auto _ : state)
        card.setSelected();
}
BENCHMARK(BM_ToggleACardOfTheHand)->Unit(benchmark::kMicrosecond);

} // namespace
