// What the Poker table costs: a full frame in the middle of a hand (six seats,
// the turn ring running, the flop on the table, chips flying to the pot now and
// then) at phone and tablet size, and the work of one step of the bet slider.
// Run from the repository root so the layouts and pictures are found.
#include "support/FrameBench.h"

#include "app/UIController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/poker/ui/PokerAmounts.h"
#include "games/poker/ui/PokerView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Slider.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kMe = 1;

std::shared_ptr<PokerView> handInPlay(platform::Window& window)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(4);

    auto table = std::make_shared<PokerView>();
    window.setRootViewController(table);
    GameTableScreen::PlayerList players;
    std::vector<int32_t> ids, stacks;
    for (int32_t slot = 0; slot < 9; ++slot) {
        auto player = std::make_shared<TienLenPlayer>();
        const int32_t id = slot < 6 ? slot + 1 : -1;
        player->setIDDB(id);
        player->setName(id == -1 ? "" : "Người chơi " + std::to_string(id));
        player->setAvatar(static_cast<int16_t>(slot));
        players.push_back(player);
        if (id != -1) {
            ids.push_back(id);
            stacks.push_back(5000 * id);
        }
    }
    table->resetView();
    table->setupPlayersWithRoom(1, 2, 1, 100, players);
    table->onJoinBoardtWithUserID(ids, stacks);
    // A hand under way as a player entering the table sees it: two seats' bets,
    // the flop, the turn ring on seat 3.
    table->onPlayingWithID(3, 3, { 4, 38, 49 }, { 1, 2 }, { 9800, 14800 }, { 200, 200 });
    platform::RunLoop::main().runUntilIdle();
    return table;
}

// A frame mid-hand while chips fly: each frame moves the clock on by a 60 Hz
// frame, and every fifth frame a player calls and a chip flies to the pot.
void BM_FrameMidHand(benchmark::State& state)
{
    std::shared_ptr<PokerView> table;
    int32_t turn = 3;
    bench_support::drawFramesOnTheTestClock(
        state, 1,
        [&](platform::Window& window) {
            table = handInPlay(window);
            return table;
        },
        [&](int frame) {
            if (frame % 5 == 0) {
                const int32_t next = turn % 6 + 1;
                table->onCallWithCurUser(turn, 200, 9000, next, { 5, 3, 2, 6 });
                turn = next;
            }
        });
}
BENCHMARK(BM_FrameMidHand)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

// One step of the slider under the finger: the amount rounded and shown.
void BM_SliderStep(benchmark::State& state)
{
    platform::RunLoop::main();
    platform::Window window(platform::Device::screenSize());
    auto table = handInPlay(window);
    table->onCallWithCurUser(3, 200, 9000, kMe, { 5, 3, 2, 6 });
    table->doRaise();
    auto& slider = *table->sldBet();
    float value = slider.minimumValue();
    for (auto _ : state) {
        value = value + 37 > slider.maximumValue() ? slider.minimumValue() : value + 37;
        slider.setValue(value);
        table->sliderChange(slider);
        benchmark::DoNotOptimize(table->lblSliderMoney());
    }
    window.setRootViewController(nullptr);
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMicrosecond);

} // namespace
