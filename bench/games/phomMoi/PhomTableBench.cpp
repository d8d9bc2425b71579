// What the Phỏm table costs: the work of one drop within the hand (the move, the
// regrouping into sets, the report and the re-layout of ten cards) and a full
// table frame in the middle of a game while a discard flies in, at phone and
// tablet size. Run from the repository root so the layouts and pictures are found.
#include "support/FrameBench.h"

#include "app/UIController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/phomMoi/network/PhomNewService.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"
#include "games/phomMoi/NullConnection.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kMe = 1;

NullConnection noConnection;

PhomNewScreen::LaidDown laidDown(std::vector<int8_t> ids)
{
    PhomNewScreen::LaidDown slots;
    slots.fill(-1);
    for (size_t k = 0; k < ids.size(); ++k)
        slots[k] = ids[k];
    return slots;
}

// Four players in the second round: discards at every seat, a laid-down set and
// an eaten card on the table, and the user holding ten cards in two sets.
std::shared_ptr<PhomNewView> tableInPlay(platform::Window& window)
{
    PhomNewService::getInstance().set_session(noConnection);
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(250000);
    UIController::setMyInfo(me);
    UIController::setGameType(13);

    auto table = std::make_shared<PhomNewView>();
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
    table->setupPlayersWithRoom(1, 2, 4, 5000, players);
    table->resetSeat();
    table->start(20, { 16, 17, 18, 20, 24, 28, 7, 46, 49 }, 4, 4);
    table->onFire(4, kMe, 32, 0);
    table->onGetCard(45);
    table->onFire(2, 3, 5, 0);
    table->onFire(3, 4, 9, 0);
    table->onHaPhom(laidDown({ 36, 37, 38 }), false);
    table->onFire(4, kMe, 12, 1);
    for (int32_t seat = 0; seat < 4; ++seat)
        table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
    // The deal and the first layouts run on a clock moved by hand, then the
    // table goes on in real time.
    auto& loop = platform::RunLoop::main();
    platform::ManualClock dealClock(platform::Clock::real().now());
    loop.setClock(dealClock);
    loop.advance(2.5);
    loop.setClock(platform::Clock::real());
    return table;
}

// One drop within the hand: a card of a set moved to the other end and back.
void BM_RegroupAfterDrag(benchmark::State& state)
{
    const bool tablet = state.range(0) == 1;
    platform::RunLoop::main();
    platform::Device::setIdiom(tablet ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
    platform::Window window(platform::Device::screenSize());
    auto table = tableInPlay(window);
    bool back = false;
    for (auto _ : state) {
        if (back)
            table->regroupAfterMove(9, 0);
        else
            table->regroupAfterMove(0, 9);
        back = !back;
        platform::RunLoop::main().runUntilIdle();
    }
    state.SetLabel(tablet ? "tablet" : "phone");
    window.setRootViewController(nullptr);
    PhomNewService::getInstance().set_session(transport::MobileClient::getInstance());
}
BENCHMARK(BM_RegroupAfterDrag)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A full table frame while the top seat's newest discard flies to its row: on
// a clock moved by hand a 60 Hz frame at a time, a new flight starts every
// tenth frame, before the last one lands (a flight is twelve frames), so every
// frame draws a card in flight. The bubbles are shown again before they go.
void BM_FrameMidGame(benchmark::State& state)
{
    std::shared_ptr<PhomNewView> table;
    static platform::ManualClock clock(platform::Clock::real().now());
    auto& loop = platform::RunLoop::main();
    bench_support::drawFramesOf(
        state,
        [&](platform::Window& window) {
            table = tableInPlay(window);
            loop.setClock(clock);
            return table;
        },
        [&](int frame) {
            if (frame % 120 == 0) {
                for (int32_t seat = 0; seat < 4; ++seat)
                    table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
            }
            if (frame % 10 == 0)
                table->onFire(3, 4, 9, 0);
            loop.advance(1.0 / 60);
        });
    loop.setClock(platform::Clock::real());
    PhomNewService::getInstance().set_session(transport::MobileClient::getInstance());
}
BENCHMARK(BM_FrameMidGame)->Arg(0)->Arg(1)->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

} // namespace
