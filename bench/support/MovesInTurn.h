#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace bench_support {

// A move as the server reports it on a two-player table: who moved, from and
// to which square, and who moves next.
struct ReportedMove {
    int32_t who;
    int32_t from;
    int32_t to;
    int32_t next;
};

// The `beforeFrame` of a board game's frames on the test clock: every tenth
// frame the next of `moves` is reported to `table`, round and round, so that
// the pieces keep moving however many frames are timed.
template <typename Table, std::size_t N>
auto movesEveryTenthFrame(const std::shared_ptr<Table>& table, const std::array<ReportedMove, N>& moves)
{
    return [&table, moves, played = std::size_t { 0 }](int frame) mutable {
        if (frame % 10 != 0)
            return;
        const ReportedMove& move = moves[played++ % N];
        table->moveWithWho(move.who, move.from, move.to, move.next);
    };
}

} // namespace bench_support
