// Timings of the distribution library against Boost.Math's long double
// distributions on the same inputs: each input once as ours and once as
// Boost's, registered side by side (run them with
// --benchmark_enable_random_interleaving and repetitions, and compare the
// medians). Boost's value of a range that reaches neither end of the support
// is the difference of two of its calls, as Boost has no range function.
// Then the slowest inputs that kvtmath_worst_case finds, and deep tails down
// into the subnormal range.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <functional>
#include <string>
#include <vector>

#include "bench/BoostBereik.h"
#include "math/KVTMath.h"

namespace {

using BoostHyper = boost::math::hypergeometric_distribution<Extended, BoostBeleid>;
using BoostBinom = boost::math::binomial_distribution<Extended, BoostBeleid>;
using BoostPois = boost::math::poisson_distribution<Extended, BoostBeleid>;

struct Geval {
  std::string naam;
  std::function<Extended()> ons, boost;  // boost empty: ours only
};

std::string Tekst(Extended x) { return std::to_string(static_cast<double>(x)); }

Geval Binom(Longint n, Longint k1, Longint k2, Extended p, bool metBoost = true) {
  Geval g{"BinomiaalCumulatief(" + std::to_string(n) + "," + std::to_string(k1) + "," +
              std::to_string(k2) + "," + Tekst(p) + ")",
          [=] { return BinomiaalCumulatief(n, k1, k2, p); }, nullptr};
  if (metBoost) g.boost = [=] { return BoostBereik(BoostBinom(n, p), 0, n, k1, k2); };
  return g;
}
Geval Pois(Extended lambda, Longint k1, Longint k2, bool metBoost = true) {
  Geval g{"PoissonCumulatief(" + Tekst(lambda) + "," + std::to_string(k1) + "," +
              std::to_string(k2) + ")",
          [=] { return PoissonCumulatief(lambda, k1, k2); }, nullptr};
  if (metBoost) g.boost = [=] { return BoostBereik(BoostPois(lambda), 0, MaxLongint, k1, k2); };
  return g;
}
Geval Hyper(Longint N, Longint n, Longint M, Longint k1, Longint k2, bool metBoost = true) {
  Geval g{"HyperGeoCumulatief(" + std::to_string(N) + "," + std::to_string(n) + "," +
              std::to_string(M) + "," + std::to_string(k1) + "," + std::to_string(k2) + ")",
          [=] { return HyperGeoCumulatief(N, n, M, k1, k2); }, nullptr};
  const Longint lo = std::max(0, n - (N - M)), hi = std::min(n, M);
  if (metBoost) g.boost = [=] { return BoostBereik(BoostHyper(M, n, N), lo, hi, k1, k2); };
  return g;
}

std::vector<Geval> Gevallen() {
  return {
      // Where the sums of the library were long.
      Binom(99999, 0, 29000, 0.3L),
      Pois(99999, 0, 99999),
      Pois(94999, 5000, 99999),
      Binom(99999, 0, 50000, 0.5L),
      Binom(99999, 0, 49999, 0.5L),
      Hyper(99999, 50000, 50000, 0, 25000),
      Hyper(99999, 30000, 3000, 1200, 30000),
      // The slowest inputs of kvtmath_worst_case and kvtmath_vs_boost.
      Binom(99998, 0, 49999, 0.5L),
      Binom(99999, 50000, 99999, 0.5L),
      Binom(99000, 0, 19674, 0.2L),
      Binom(60000, 1, 60000, 0.001L),
      Pois(99998, 0, 98100),
      Pois(99898, 0, 98001),
      Pois(89999.1L, 0, 92998),
      Pois(1000, 0, 999),
      // Where ours and Boost call the same routine: our set-up around it.
      Binom(30000, 6000, 30000, 0.05L),
      Pois(98999.01L, 1, 99999),
      Hyper(99999, 60000, 59999, 0, 35998, false),
      Hyper(99000, 50000, 59400, 30001, 50000, false),
      Hyper(20000, 1000, 1000, 0, 999, false),
      // Deep tails and the subnormal range.
      Pois(49999, 87365, 99998),
      Pois(99999, 0, 56240),
      Binom(99999, 17, 99999, 1e-300L),
      Binom(99999, 1, 99999, 0x1p-16445L),
      Binom(99999, 90000, 99999, 0.5L),
      Hyper(99999, 50000, 50000, 1, 10000, false),
  };
}

}  // namespace

int main(int argc, char** argv) {
  static const std::vector<Geval> gevallen = Gevallen();
  for (const Geval& g : gevallen) {
    benchmark::RegisterBenchmark((g.naam + "/ours").c_str(), [&g](benchmark::State& st) {
      for (auto _ : st) benchmark::DoNotOptimize(g.ons());
    })->Unit(benchmark::kMicrosecond);
    if (g.boost)
      benchmark::RegisterBenchmark((g.naam + "/Boost").c_str(), [&g](benchmark::State& st) {
        for (auto _ : st) benchmark::DoNotOptimize(g.boost());
      })->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
