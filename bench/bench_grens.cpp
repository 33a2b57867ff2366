// "Grens zoeken" at n = 99999: one whole search (the copy of the record,
// the binary search, both sides evaluated, the answer text). The inputs
// are the slowest that grens_worst_case finds, per unknown and method.
#include <benchmark/benchmark.h>

#include "bench/GrensGevallen.h"

namespace {

constexpr auto K = T_Onbekend::k;
constexpr auto N = T_Onbekend::n;
constexpr auto LE = T_Voorwaarde::KleinerGelijk;
constexpr auto GE = T_Voorwaarde::GroterGelijk;

void Zoek(benchmark::State& State, GrensGeval G) {
  for (auto _ : State) benchmark::DoNotOptimize(ZoekGeval(G));
}

}  // namespace

// k unknown, n = 99999.
BENCHMARK_CAPTURE(Zoek, k_Poisson_p095_GE_le1,
                  GrensGeval{132, 99999, 0, 0, 0.95L, K, id_GE, LE, 1.0L});
BENCHMARK_CAPTURE(Zoek, k_Binomiaal_p04_LE_le1,
                  GrensGeval{130, 99999, 0, 0, 0.4L, K, id_LE, LE, 1.0L});
BENCHMARK_CAPTURE(Zoek, k_Binomiaal_p05_GE_le005,
                  GrensGeval{130, 99999, 0, 0, 0.5L, K, id_GE, LE, 0.05L});
BENCHMARK_CAPTURE(Zoek, k_Hyper_N99999_p05_GE_le005,
                  GrensGeval{134, 99999, 0, 99999, 0.5L, K, id_GE, LE, 0.05L});
BENCHMARK_CAPTURE(Zoek, k_BinomiaalNormaal_p05_GE_le005,
                  GrensGeval{131, 99999, 0, 0, 0.5L, K, id_GE, LE, 0.05L});
// n unknown, up to 99999.
BENCHMARK_CAPTURE(Zoek, n_Poisson_k1000_p004_GE_le1,
                  GrensGeval{132, 0, 1000, 0, 0.04L, N, id_GE, LE, 1.0L});
BENCHMARK_CAPTURE(Zoek, n_Binomiaal_k1000_p004_GE_le1,
                  GrensGeval{130, 0, 1000, 0, 0.04L, N, id_GE, LE, 1.0L});
BENCHMARK_CAPTURE(Zoek, n_Binomiaal_k1_p3e5_GE_ge095,
                  GrensGeval{130, 0, 1, 0, 3e-5L, N, id_GE, GE, 0.95L});
BENCHMARK_CAPTURE(Zoek, n_Hyper_N99999_k1000_p004_GE_le1,
                  GrensGeval{134, 0, 1000, 99999, 0.04L, N, id_GE, LE, 1.0L});
BENCHMARK_CAPTURE(Zoek, n_PoissonNormaal_k10_p005_LE_le005,
                  GrensGeval{133, 0, 10, 0, 0.05L, N, id_LE, LE, 0.05L});
