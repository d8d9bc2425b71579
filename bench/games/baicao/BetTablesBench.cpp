// What the Ba cây and Xì dách tables cost: a full frame of each table in the
// middle of a game (the Ba cây deal, cards flying to every seat; a Xì dách
// card drawn and flying every tenth frame), and the work of a tap on one of
// the user's cards, at phone and tablet size. Without a display it draws with
// SDL's software renderer off screen. Run from the repository root so the
// layouts and pictures are found.
#include "app/UIController.h"
#include "games/baicao/ui/BaiCaoView.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/BetTableView.h"
#include "games/xizach/ui/XiZachView.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"
#include "support/FrameBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The tables' deal and flights run on the run loop's clock, which the
// benchmarks move by one 60 Hz frame at a time.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kHalfADealStep = 0.075;

void useManualClock()
{
    static platform::ManualClock clock;
    platform::RunLoop::main().setClock(clock);
}

template <class Table>
std::shared_ptr<Table> seatedTable(platform::Window& window, int game)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(1);
    me->setName("binh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(game);
    auto table = std::make_shared<Table>();
    window.setRootViewController(table);
    GameCardView::PlayerList players;
    for (int32_t id = 1; id <= 4; ++id) {
        auto player = std::make_shared<BaiCaoPlayer>();
        player->setIDDB(id);
        player->setName("Người chơi " + std::to_string(id));
        player->setMoney(125000 * id);
        players.push_back(player);
    }
    table->resetView();
    table->setupPlayersWithRoom(1, 2, 2, 5000, players);
    table->resetSeat();
    for (int32_t id = 1; id <= 4; ++id)
        table->setMoneyOnBoard(1000 * id, id);
    for (int32_t seat = 0; seat < 4; ++seat)
        table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
    return table;
}

// Runs the deal to its end on the run loop's clock.
void finishDeal(BetTableView& table)
{
    auto& loop = platform::RunLoop::main();
    for (int i = 0; i < 20 && table.isDealing(); ++i)
        loop.advance(0.15);
    loop.advance(0.4);
}

// A started game leaves the last one's cards where they lie, so a benchmark
// that starts game after game clears the table in between, as the user's
// "continue" does; otherwise each frame draws every game dealt so far under the
// new one, and costs more the more frames a run draws. Fails the run when the
// table holds a card of no seated hand.
void expectOnlyTheCardsOfTheGameUnderWay(benchmark::State& state, BetTableView& table)
{
    for (const auto& card : table.cardsOnTable()) {
        bool held = false;
        for (int32_t seat = 0; seat < 4 && !held; ++seat) {
            const auto hand = table.cardsAtSeat(seat);
            held = std::find(hand.begin(), hand.end(), card) != hand.end();
        }
        if (!held) {
            state.SkipWithError("the table still shows the cards of an earlier game");
            return;
        }
    }
}

// A frame of the Ba cây deal, the busiest moment of the game: cards fly to
// every seat. A card is dealt every 0.15 s and flies for 0.1 s, so each frame
// moves the clock on by half a deal step, which puts every frame where a card
// flies or a new one sets off; when the deal ends, the next game deals again.
// Each dealt card places the seats' bubbles again around it.
void BM_BaiCaoFrameWhileDealing(benchmark::State& state)
{
    std::shared_ptr<BaiCaoView> table;
    useManualClock();
    bench_support::drawFramesOf(
        state,
        [&](platform::Window& window) {
            table = seatedTable<BaiCaoView>(window, 11);
            table->startWithInterval(30, { 17, 4, 30 });
            return table;
        },
        [&](int frame) {
            // The bubbles shown again before they go (3 s, 40 frames): every
            // frame timed deals with the four seats' lines showing.
            if (frame % 30 == 0) {
                for (int32_t seat = 0; seat < 4; ++seat)
                    table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
            }
            if (!table->isDealing()) {
                table->stopGame();
                table->resetCard(1);
                table->startWithInterval(30, { 17, 4, 30 });
            }
            platform::RunLoop::main().advance(kHalfADealStep);
        });
    expectOnlyTheCardsOfTheGameUnderWay(state, *table);
}
BENCHMARK(BM_BaiCaoFrameWhileDealing)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

void BM_XiZachFrameWhileACardIsDrawn(benchmark::State& state)
{
    std::shared_ptr<XiZachView> table;
    useManualClock();
    bench_support::drawFramesOf(
        state,
        [&](platform::Window& window) {
            table = seatedTable<XiZachView>(window, 2);
            table->startWithInterval(20, 3, { 5, 40 });
            finishDeal(*table);
            table->getRemainTimeWithPlayerId(3, 15);
            return table;
        },
        [&](int frame) {
            platform::RunLoop::main().advance(kFrameSeconds);
            // The bubbles shown again before they go (3 s).
            if (frame % 120 == 0) {
                for (int32_t seat = 0; seat < 4; ++seat)
                    table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
            }
            // A hand of five is the most a player holds; then it starts again.
            if (frame % 10 == 0) {
                if (table->cardsAtSeat(2).size() >= 5) {
                    table->resetCard(1);
                    table->startWithInterval(20, 3, { 5, 40 });
                }
                table->getCardWithPlayerId(3, -1);
            }
        });
    expectOnlyTheCardsOfTheGameUnderWay(state, *table);
}
BENCHMARK(BM_XiZachFrameWhileACardIsDrawn)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

// A tap on one of the user's Xì dách cards: the bytes of the hand and the turn.
void BM_TapOnMyCard(benchmark::State& state)
{
    useManualClock();
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    platform::Window window(platform::Device::screenSize());
    auto table = seatedTable<XiZachView>(window, 2);
    table->startWithInterval(20, 1, { 5, 40 });
    finishDeal(*table);
    for (auto _ : state) {
        table->doFireWithCardId(5);
        platform::RunLoop::main().runUntilIdle();
    }
    window.setRootViewController(nullptr);
}
BENCHMARK(BM_TapOnMyCard)->Unit(benchmark::kMicrosecond);

BENCHMARK(bench_support::BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_support::BM_DrawingFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
