// The floors, for a benchmark program whose figures are not set beside them by
// its own files (vuro_bench FLOOR): a bare SDL frame and a drawing one, at
// phone (0) and at tablet size (1).
#include "support/FrameBench.h"

#include <benchmark/benchmark.h>

BENCHMARK(bench_support::BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_support::BM_DrawingFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
