#include "app/Resources.h"
#include "app/Util.h"

#include <benchmark/benchmark.h>

// Money labels are filled by the dozen when a list scrolls, and texts are looked
// up on every screen change: both must stay cheap.

static void FormatNumber(benchmark::State& state)
{
    int64_t amount = 1'234'567;
    for (auto _ : state)
        benchmark::DoNotOptimize(Util::formatNumber(amount++));
}
BENCHMARK(FormatNumber);

static void FormatMatchReportLine(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Util::format("%@ %d, %@ %d, %@", { "Phòng", 3, "Bàn", 12, "Tiến lên" }));
}
BENCHMARK(FormatMatchReportLine);

static void TextLookup(benchmark::State& state)
{
    auto& resources = Resources::getInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(resources.getNameWithKey("VURO_doYouWantExit"));
}
BENCHMARK(TextLookup);
