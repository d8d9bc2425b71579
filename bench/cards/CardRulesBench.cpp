// The table screen runs the automatic selection on every press and the logic
// handler the instant-win test on every deal: both on random 13-card hands.
#include "games/tienlen/rules/CardUtils.h"
#include "games/tienlenMB/rules/CardMBUtils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kDeals = 1024;

struct Deal {
    Bytes hand;  // 13 ids, ascending as dealt
    Bytes table; // a combination of another player
};

// Random deals, each with a table taken from the rest of the deck: a single, a
// pair-sized or a three-card straight-sized set, cycling.
const std::vector<Deal>& deals()
{
    static const std::vector<Deal> all = [] {
        std::mt19937 random(20261214);
        std::vector<Deal> out;
        Bytes deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        for (size_t i = 0; i < kDeals; ++i) {
            std::ranges::shuffle(deck, random);
            Deal deal;
            deal.hand.assign(deck.begin(), deck.begin() + 13);
            games::CardUtils::sort(deal.hand);
            deal.table.assign(deck.begin() + 13, deck.begin() + 13 + static_cast<long>(i % 3) + 1);
            games::CardUtils::sort(deal.table);
            out.push_back(std::move(deal));
        }
        return out;
    }();
    return all;
}

games::SeatCards seatFor(const Bytes& hand)
{
    games::SeatCards seat;
    games::SeatCards::CardList cards;
    for (uint8_t id : hand)
        cards.push_back(std::make_shared<games::Card>(static_cast<int8_t>(id)));
    seat.setCards(std::move(cards));
    return seat;
}

template <class Rules>
void autoSelect(benchmark::State& state, bool withTable)
{
    std::vector<games::SeatCards> seats;
    for (const Deal& deal : deals())
        seats.push_back(seatFor(deal.hand));
    size_t i = 0;
    for (auto _ : state) {
        const Deal& deal = deals()[i % kDeals];
        const Bytes empty;
        auto result = Rules::autoSelect(withTable ? deal.table : empty, seats[i % kDeals]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
}

template <class Rules>
void instantWin(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rules::checkForceFinishWithCards(deals()[i % kDeals].hand, true));
        ++i;
    }
}

void BM_AutoSelectFreeLead(benchmark::State& state) { autoSelect<games::CardUtils>(state, false); }
void BM_AutoSelectOnTable(benchmark::State& state) { autoSelect<games::CardUtils>(state, true); }
void BM_AutoSelectOnTableNorthern(benchmark::State& state) { autoSelect<games::CardMBUtils>(state, true); }
void BM_InstantWin(benchmark::State& state) { instantWin<games::CardUtils>(state); }
void BM_InstantWinNorthern(benchmark::State& state) { instantWin<games::CardMBUtils>(state); }

BENCHMARK(BM_AutoSelectFreeLead);
BENCHMARK(BM_AutoSelectOnTable);
BENCHMARK(BM_AutoSelectOnTableNorthern);
BENCHMARK(BM_InstantWin);
BENCHMARK(BM_InstantWinNorthern);

} // namespace
