// The test engine at n = 99999 on the slowest inputs toets_worst_case
// finds: the test with its power, the sample-size search, and a power
// curve of 500 points.
#include <benchmark/benchmark.h>

#include "toets/Toets.h"
#include "toets/ToetsInhoud.h"

namespace {

// The cast drops the fraction, so the observed count is the whole part of n * p0: 99999 * 0.3 =
// 29999.7 becomes 29999. This keeps the count close to what p0 predicts.
void ToetsMetVermogen(benchmark::State& State, T_Meth Meth, Extended p0, Extended p1,
                      T_Alternatief H1, Extended alfa) {
  // n and Npop are both 99999, so a hypergeometric case draws the entire population.
  const T_Model M{Meth, 99999, 99999, p0};
  for (auto _ : State)
    benchmark::DoNotOptimize(Toets(M, Longint(99999 * p0), {H1, alfa, p1, {}}, 99999));
}

void Steekproef(benchmark::State& State, T_Meth Meth, Extended p0, Extended p1, T_Alternatief H1,
                Extended alfa, Extended V) {
  // The model starts with n = 1, unlike the 99999 of the other two benchmarks, because n is what
  // this search has to find.
  const T_Model M{Meth, 1, 99999, p0};
  for (auto _ : State) benchmark::DoNotOptimize(ZoekSteekproefgrootte(M, H1, alfa, p1, V, 99999));
}

void Kromme(benchmark::State& State, T_Meth Meth, Extended p0, T_Alternatief H1, Extended alfa) {
  const T_Model M{Meth, 99999, 99999, p0};
  // The critical region depends on p0 and alfa but not on the curve's points, so it is worked out
  // once and stays outside the measured time.
  const T_Beslisregel R = KritiekGebied(H1, M, alfa);
  for (auto _ : State) benchmark::DoNotOptimize(VermogensKromme(R, M, 500));
}

constexpr auto L = T_Alternatief::Links;
constexpr auto R = T_Alternatief::Rechts;
constexpr auto T = T_Alternatief::Tweezijdig;

}  // namespace

// The test with its power: the slowest of toets_worst_case.
BENCHMARK_CAPTURE(ToetsMetVermogen, Binomiaal_p03_tweezijdig, id_BinomiaalFormule, 0.3L,
                  0.3045825757L, T, 0.05L)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ToetsMetVermogen, Hyper_N99999_p05_tweezijdig, id_Hypergeometrisch, 0.5L, 0.501L,
                  T, 0.05L)
    ->Unit(benchmark::kMicrosecond);
// The sample size: the slowest of toets_worst_case per method.
BENCHMARK_CAPTURE(Steekproef, Poisson_p05_p1_0505_tweezijdig, id_PoissonFormule, 0.5L, 0.505L, T,
                  0.05L, 0.5L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Steekproef, Hyper_N99999_p099_p1_09910_tweezijdig, id_Hypergeometrisch, 0.99L,
                  0.9909949874L, T, 1e-6L, 0.9L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Steekproef, Binomiaal_p05_p1_0505_tweezijdig, id_BinomiaalFormule, 0.5L, 0.505L,
                  T, 0.05L, 0.5L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Steekproef, BinomiaalNormaal_p05_p1_0505_tweezijdig, id_BinomiaalNormaal, 0.5L,
                  0.505L, T, 0.05L, 0.5L)
    ->Unit(benchmark::kMillisecond);
// Near p0 = 1: the Poisson formula over every n (reached, and not reached
// up to 99999), the hypergeometric method at alpha = 1e-12, the Poisson
// approximation not reached.
BENCHMARK_CAPTURE(Steekproef, Poisson_p097_p1_09745_tweezijdig_alfa06, id_PoissonFormule, 0.97L,
                  0.9745L, T, 0.6L, 0.8L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Steekproef, Poisson_p0999_p1_09993160696_tweezijdig, id_PoissonFormule, 0.999L,
                  0.9993160696L, T, 0.05L, 0.8L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Steekproef, Poisson_p097_p1_09700852936_tweezijdig, id_PoissonFormule, 0.97L,
                  0.9700852936L, T, 1e-6L, 0.8L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Steekproef, Hyper_N99999_p0999_p1_09986_alfa_1e12, id_Hypergeometrisch, 0.999L,
                  0.9986L, T, 1e-12L, 0.9L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Steekproef, PoissonNormaal_p0999_p1_09993160696_tweezijdig, id_PoissonNormaal,
                  0.999L, 0.9993160696L, T, 1e-12L, 0.3L)
    ->Unit(benchmark::kMillisecond);
// p1 close to p0 under a normal approximation: the smooth bounds.
BENCHMARK_CAPTURE(Steekproef, BinomiaalNormaal_p05_p1_0499_links, id_BinomiaalNormaal, 0.5L, 0.499L,
                  L, 0.3L, 0.5L)
    ->Unit(benchmark::kMillisecond);
// A power curve of 500 points.
BENCHMARK_CAPTURE(Kromme, Binomiaal_p05_tweezijdig, id_BinomiaalFormule, 0.5L, T, 0.05L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kromme, Hyper_N99999_p05_tweezijdig, id_Hypergeometrisch, 0.5L, T, 0.05L)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kromme, Poisson_p05_tweezijdig, id_PoissonFormule, 0.5L, T, 0.05L)
    ->Unit(benchmark::kMillisecond);
