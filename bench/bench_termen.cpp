// The costs behind the thresholds of math/Termen.h: a loop step of the
// straight formula (the difference of a term with 64 and with 1 step, over
// 63), a term by the saddle-point form, the logarithm of a term, and a term
// of a walk by the ratios of consecutive terms (T_Verhoudingen, as the
// "Verdeling" window builds its bars).
#include <benchmark/benchmark.h>

#include "math/KVTMath.h"
#include "math/Termen.h"

namespace {

// Binomial terms of n = 1000, p = 0.4: k = 1 and k = 64 by the straight
// formula, k = 400 (beyond its 64 steps) by the saddle-point form.
void BM_BinomiaalTerm(benchmark::State& State) {
  const auto k = static_cast<Longint>(State.range(0));
  for (auto _ : State) benchmark::DoNotOptimize(BinomiaalTerm(1000, k, 0.4L).waarde);
}
BENCHMARK(BM_BinomiaalTerm)->Arg(1)->Arg(64)->Arg(400);

void BM_BinomiaalLogTerm(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(BinomiaalLogTerm(1000, 400, 0.4L));
}
BENCHMARK(BM_BinomiaalLogTerm);

// 1000 terms upwards from the mode, one ratio and one product each; the
// time is per walk.
void BM_VerhoudingenWandeling(benchmark::State& State) {
  const T_Kansverdeling v = State.range(0) == 0   ? BinomiaalVerdeling(99999, 0.5L)
                            : State.range(0) == 1 ? PoissonVerdeling(50000)
                                                  : HyperGeoVerdeling(99999, 50000, 50000);
  const T_Verhoudingen f(v);
  const Longint top = Modus(v);
  const Extended t0 = Term(v, top);
  for (auto _ : State) {
    Extended t = t0;
    for (Longint i = top; i < top + 1000; ++i) t = t * f.Omhoog(i);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_VerhoudingenWandeling)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
