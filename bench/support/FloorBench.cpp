// The floor, for a benchmark program whose figures are not set beside it by
// its own files (vuro_bench FLOOR): a bare SDL frame at phone (0) and at tablet
// size (1).
#include "support/FrameBench.h"

#include <benchmark/benchmark.h>

BENCHMARK(bench_support::BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
