// One full hint generation for every piece of the starting position, in xiangqi
// and in chess. The per-call figure is the time of one piece's hints.
#include "games/cotuong/rules/CoTuongBoard.h"
#include "games/cotuong/rules/Piece.h"
#include "games/covua/rules/CoVuaBoard.h"
#include "platform/foundation/Log.h"

#include <benchmark/benchmark.h>

namespace {

void setPerCallCounter(benchmark::State& state, int64_t callsPerIteration)
{
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations() * callsPerIteration),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * callsPerIteration);
}

void XiangqiHintsForEveryStartPiece(benchmark::State& state)
{
    // The elephants log each refusal to cross the river; the lines are dropped here
    // so that the figure measures the rules, not a terminal.
    platform::Log::setSink([](std::string_view) {});
    games::cotuong::CoTuongBoard board;
    board.pushPiecesOnBoard("do", "den", false);
    const auto pieces = board.getAllPieces();
    for (auto _ : state) {
        for (const auto* piece : pieces) {
            auto hints = piece->detectMoveable();
            benchmark::DoNotOptimize(hints);
        }
    }
    setPerCallCounter(state, static_cast<int64_t>(pieces.size()));
    platform::Log::setSink({});
}
BENCHMARK(XiangqiHintsForEveryStartPiece);

void ChessTargetsForEveryStartPiece(benchmark::State& state)
{
    constexpr int32_t kMe = 1, kOpponent = 2;
    games::covua::CoVuaBoard board;
    board.startWithMoveFirst(kMe, kMe);
    for (auto _ : state) {
        for (int row : {0, 1, 6, 7}) {
            for (int column = 0; column < games::covua::CoVuaBoard::kSize; ++column) {
                board.checkListCanMove(row, column, row < 2 ? kOpponent : kMe);
                benchmark::DoNotOptimize(board);
            }
        }
    }
    setPerCallCounter(state, 32);
}
BENCHMARK(ChessTargetsForEveryStartPiece);

} // namespace
