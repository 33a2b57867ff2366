// Timings of the distribution library against Boost.Math's long double
// distributions on the same inputs, and of the slowest inputs that
// kvtmath_worst_case finds in the valid input space.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/poisson.hpp>

#include "math/KVTMath.h"

namespace {

using BoostHyper = boost::math::hypergeometric_distribution<Extended>;
using BoostBinom = boost::math::binomial_distribution<Extended>;
using BoostPois = boost::math::poisson_distribution<Extended>;

// P(X <= 25000) for a sample of 50000 from 99999 of which 50000 have the property.
void HyperGeoCum_N99999_Ours(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(HyperGeoCumulatief(99999, 50000, 50000, 0, 25000));
}
void HyperGeoCum_N99999_Boost(benchmark::State& st) {
  const BoostHyper d(50000, 50000, 99999);
  for (auto _ : st) benchmark::DoNotOptimize(boost::math::cdf(d, Extended{25000}));
}
// P(X >= 1200) for a sample of 30000 from 99999 of which 3000 have the property: an upper tail.
void HyperGeoCumTail_N99999_Ours(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(HyperGeoCumulatief(99999, 30000, 3000, 1200, 30000));
}
void HyperGeoCumTail_N99999_Boost(benchmark::State& st) {
  const BoostHyper d(3000, 30000, 99999);
  for (auto _ : st) benchmark::DoNotOptimize(boost::math::cdf(boost::math::complement(d, Extended{1199})));
}

void BinomiaalCum_n99999_Ours(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(BinomiaalCumulatief(99999, 0, 49999, 0.5L));
}
void BinomiaalCum_n99999_Boost(benchmark::State& st) {
  const BoostBinom d(99999, 0.5L);
  for (auto _ : st) benchmark::DoNotOptimize(boost::math::cdf(d, Extended{49999}));
}

void PoissonCum_n99999_Ours(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(PoissonCumulatief(99999, 0, 99999));
}
void PoissonCum_n99999_Boost(benchmark::State& st) {
  const BoostPois d(99999);
  for (auto _ : st) benchmark::DoNotOptimize(boost::math::cdf(d, Extended{99999}));
}

// The slowest inputs kvtmath_worst_case finds, a few per function.
void Slowest_BinomiaalCumulatief(benchmark::State& st, Longint n, Longint k1, Longint k2, Extended p) {
  for (auto _ : st) benchmark::DoNotOptimize(BinomiaalCumulatief(n, k1, k2, p));
}
void Slowest_PoissonCumulatief(benchmark::State& st, Extended lambda, Longint k1, Longint k2) {
  for (auto _ : st) benchmark::DoNotOptimize(PoissonCumulatief(lambda, k1, k2));
}
void Slowest_HyperGeoCumulatief(benchmark::State& st, Longint N, Longint n, Longint M, Longint k1, Longint k2) {
  for (auto _ : st) benchmark::DoNotOptimize(HyperGeoCumulatief(N, n, M, k1, k2));
}

}  // namespace

BENCHMARK(HyperGeoCum_N99999_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(HyperGeoCum_N99999_Boost)->Unit(benchmark::kMicrosecond);
BENCHMARK(HyperGeoCumTail_N99999_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(HyperGeoCumTail_N99999_Boost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BinomiaalCum_n99999_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BinomiaalCum_n99999_Boost)->Unit(benchmark::kMicrosecond);
BENCHMARK(PoissonCum_n99999_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(PoissonCum_n99999_Boost)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_BinomiaalCumulatief, n99999_0_89999_p0_5, 99999, 0, 89999, 0.5L)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_BinomiaalCumulatief, n99998_4000_99998_p0_6, 99998, 4000, 99998, 0.6L)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_BinomiaalCumulatief, n99999_1000_99999_p0_04, 99999, 1000, 99999, 0.04L)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_BinomiaalCumulatief, n90000_1000_90000_p0_04, 90000, 1000, 90000, 0.04L)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_PoissonCumulatief, l94999_5000_99999, 94999, 5000, 99999)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_PoissonCumulatief, l94999_0_99999, 94999, 0, 99999)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_PoissonCumulatief, l54000_4000_60000, 54000, 4000, 60000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_HyperGeoCumulatief, N24997_23653_1270_0_17213, 24997, 23653, 1270, 0, 17213)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_HyperGeoCumulatief, N30000_1500_28500_0_1500, 30000, 1500, 28500, 0, 1500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Slowest_HyperGeoCumulatief, N99999_50000_50000_0_50000, 99999, 50000, 50000, 0, 50000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
