// What the Tiến lên table costs: the work of one touch on the hand (the layout of
// 13 cards and the classification of the selection) and a full table frame while
// a combination flies to the middle, at phone and tablet size. Both run on a
// clock moved by hand, so that each run times the same taps and frames. Without a display
// it draws with SDL's software renderer off screen. Run from the repository root
// so the layouts and pictures are found.
#include "app/UIController.h"
#include "support/FrameBench.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/tienlen/ui/TienLenTableGeometry.h"
#include "games/tienlen/ui/TienLenView.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<uint8_t> kDeal { 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 };

// One 60 Hz frame; a played combination flies 0.2 s, a chat bubble stays 3 s.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesOfAFlight = 10;
constexpr int kFramesOfABubble = 120;

void useManualClock()
{
    static platform::ManualClock clock;
    platform::RunLoop::main().setClock(clock);
}

void showChats(TienLenView& table)
{
    for (int32_t seat = 0; seat < 4; ++seat)
        table.showChatWithSeat(seat, "Đánh nhanh lên nào!");
}

platform::Size deviceSize(bool tablet)
{
    platform::RunLoop::main();
    platform::Device::setIdiom(tablet ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
    return platform::Device::screenSize();
}

std::shared_ptr<TienLenView> tableInPlay(platform::Window& window)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(1);
    me->setName("binh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(3);

    auto table = std::make_shared<TienLenView>();
    window.setRootViewController(table);
    GameCardView::PlayerList players;
    for (int32_t id = 1; id <= 4; ++id) {
        auto player = std::make_shared<TienLenPlayer>();
        player->setIDDB(id);
        player->setName("Người chơi " + std::to_string(id));
        player->setMoney(125000 * id);
        players.push_back(player);
    }
    table->resetView();
    table->setupPlayersWithRoom(1, 2, 1, 5000, players);
    table->resetSeat();
    table->startWithWhoMoveFirst(2, 20, kDeal);
    table->animateMyCards(table->myHand());
    showChats(*table);
    return table;
}

// One tap on the hand: the card toggles, the selection is classified and the
// main button retitled, and the hand is laid out again. Between taps (untimed)
// the clock moves on a quarter of a second, so that the animations of a tap
// end and its timers fire before the next, as for a player's taps: no backlog
// of waiting timers builds up.
void BM_TouchOnTheHand(benchmark::State& state)
{
    useManualClock();
    const bool tablet = state.range(0) == 1;
    platform::Window window(deviceSize(tablet));
    auto table = tableInPlay(window);
    auto& loop = platform::RunLoop::main();
    loop.advance(1);
    const auto hand = table->myHand();
    size_t next = 0;
    for (auto _ : state) {
        hand[next]->setSelected();
        benchmark::DoNotOptimize(table->checkValidSelectedCards());
        table->animateMyCards(hand);
        next = (next + 1) % hand.size();
        loop.runUntilIdle();
        state.PauseTiming();
        loop.advance(0.25);
        state.ResumeTiming();
    }
    state.SetLabel(tablet ? "tablet" : "phone");
    window.setRootViewController(nullptr);
}
BENCHMARK(BM_TouchOnTheHand)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The classification alone, of a selection of five cards.
void BM_ClassifyASelection(benchmark::State& state)
{
    platform::Window window(deviceSize(false));
    auto table = tableInPlay(window);
    const auto hand = table->myHand();
    for (size_t i = 0; i < 5; ++i)
        hand[i]->setIsSelected(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(table->checkValidSelectedCards());
    window.setRootViewController(nullptr);
}
BENCHMARK(BM_ClassifyASelection)->Unit(benchmark::kMicrosecond);

// The layout of the 13 cards of the hand alone.
void BM_LayOutTheHand(benchmark::State& state)
{
    platform::Window window(deviceSize(false));
    auto table = tableInPlay(window);
    const auto hand = table->myHand();
    for (auto _ : state) {
        table->animateMyCards(hand);
        platform::RunLoop::main().runUntilIdle();
    }
    window.setRootViewController(nullptr);
}
BENCHMARK(BM_LayOutTheHand)->Unit(benchmark::kMicrosecond);

void BM_HandRowOf13Cards(benchmark::State& state)
{
    int32_t count = 13;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TienLenTableGeometry::handRow(count, 60, 480));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HandRowOf13Cards)->Unit(benchmark::kNanosecond);

// A full table frame while four cards fly from the top seat to the middle: each
// frame moves the clock on by a 60 Hz frame, and a new combination is played
// every tenth frame, before the last one lands (a flight is twelve frames), so
// every frame draws cards in flight. The bubbles are shown again before they go.
void BM_FrameWhileCardsFly(benchmark::State& state)
{
    const std::vector<uint8_t> straight { 28, 33, 38, 43 };
    std::shared_ptr<TienLenView> table;
    useManualClock();
    auto& loop = platform::RunLoop::main();
    bench_support::drawFramesOf(
        state,
        [&](platform::Window& window) {
            table = tableInPlay(window);
            loop.advance(1);
            showChats(*table);
            table->setCurrentCardsWithCardIDs(straight, 2);
            return table;
        },
        [&](int frame) {
            if (frame % kFramesOfABubble == 0)
                showChats(*table);
            if (frame % kFramesOfAFlight == 0)
                table->setCurrentCardsWithCardIDs(straight, 2);
            loop.advance(kFrameSeconds);
        });
}
BENCHMARK(BM_FrameWhileCardsFly)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

BENCHMARK(bench_support::BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_support::BM_DrawingFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
