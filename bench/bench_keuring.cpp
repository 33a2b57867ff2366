// "Steekproefplan" at N = 99999: the design on qualities close together
// (the search runs to n = 99999, or finds its plan near there), an OC curve
// of 500 points and the judging of a plan (inverse OC, AOQL) on the
// largest plans those designs give, for each model.
#include <benchmark/benchmark.h>

#include "keuring/Keuring.h"

namespace {

void Ontwerp(benchmark::State& State, T_Meth Meth, Extended AQL, Extended LTPD, Extended alfa,
             Extended beta) {
  const T_Partij L{Meth, 99999};
  const T_Eisen E{AQL, alfa, LTPD, beta};
  const T_Ontwerp O = OntwerpPlan(L, E);
  State.counters["n"] = O.geen ? 0 : double(O.Plan.n);
  State.counters["c"] = O.geen ? 0 : double(O.Plan.c);
  for (auto _ : State) benchmark::DoNotOptimize(OntwerpPlan(L, E));
}

void OCKromme(benchmark::State& State, T_Meth Meth, Longint n, Longint c) {
  const T_Partij L{Meth, 99999};
  const T_Plan Plan{n, c};
  for (auto _ : State) benchmark::DoNotOptimize(Krommen(L, Plan, PMaxVan(L, Plan), 500));
}

void Beoordeling(benchmark::State& State, T_Meth Meth, Longint n, Longint c) {
  const T_Partij L{Meth, 99999};
  const T_Plan Plan{n, c};
  for (auto _ : State) benchmark::DoNotOptimize(Beoordeel(L, Plan, 0.5L, 0.505L));
}

constexpr T_Meth B = id_BinomiaalFormule, BN = id_BinomiaalNormaal, P = id_PoissonFormule,
                 PN = id_PoissonNormaal, H = id_Hypergeometrisch;

}  // namespace

#define KVT_ONTWERP(naam, meth, aql, ltpd, alfa, beta) \
  BENCHMARK_CAPTURE(Ontwerp, naam, meth, aql, ltpd, alfa, beta)->Unit(benchmark::kMillisecond)

// No plan up to 99999: the search runs over the whole range.
KVT_ONTWERP(Binomiaal_001_00105, B, 0.01L, 0.0105L, 0.05L, 0.10L);
KVT_ONTWERP(Binomiaal_05_0501, B, 0.5L, 0.501L, 0.05L, 0.10L);
KVT_ONTWERP(BinomiaalNormaal_05_0501, BN, 0.5L, 0.501L, 0.05L, 0.10L);
KVT_ONTWERP(Poisson_05_0501, P, 0.5L, 0.501L, 0.05L, 0.10L);
KVT_ONTWERP(PoissonNormaal_05_0501, PN, 0.5L, 0.501L, 0.05L, 0.10L);
// A plan near the end of the range.
KVT_ONTWERP(Binomiaal_05_0505, B, 0.5L, 0.505L, 0.05L, 0.10L);
KVT_ONTWERP(Binomiaal_05_0505_klein, B, 0.5L, 0.505L, 0.001L, 0.001L);
KVT_ONTWERP(Binomiaal_05_050475, B, 0.5L, 0.50475L, 0.05L, 0.10L);
KVT_ONTWERP(Binomiaal_05_050416_010, B, 0.5L, 0.50416L, 0.1L, 0.1L);
KVT_ONTWERP(Binomiaal_05_050273_020, B, 0.5L, 0.50273L, 0.2L, 0.2L);
KVT_ONTWERP(Binomiaal_05_05017_030, B, 0.5L, 0.5017L, 0.3L, 0.3L);
// Risks that leave almost no room: alfa + beta near 1.
KVT_ONTWERP(Binomiaal_05_050082_groot, B, 0.5L, 0.50082L, 0.4L, 0.4L);
KVT_ONTWERP(Binomiaal_05_050008_groot, B, 0.5L, 0.50008L, 0.49L, 0.49L);
// A tiny producer's risk at a high AQL: the P at the AQL lies within the
// exact sums' tested accuracy of 1 - alfa at nearly every n, so nearly
// every n takes an exact sum.
KVT_ONTWERP(Binomiaal_09_09071745755_alfa_1e12, B, 0.9L, 0.9071745755L, 1e-12L, 0.3L);
KVT_ONTWERP(Binomiaal_05_05119576258_alfa_1e12, B, 0.5L, 0.5119576258L, 1e-12L, 0.3L);
KVT_ONTWERP(Poisson_09_09227908938_alfa_1e12, P, 0.9L, 0.9227908938L, 1e-12L, 0.3L);
KVT_ONTWERP(Hyper_05_05113954469_alfa_1e12, H, 0.5L, 0.5113954469L, 1e-12L, 0.3L);
KVT_ONTWERP(Binomiaal_09_0907911_alfa_1e16, B, 0.9L, 0.9079114913L, 1e-16L, 0.3L);
KVT_ONTWERP(BinomiaalNormaal_05_0505, BN, 0.5L, 0.505L, 0.05L, 0.10L);
KVT_ONTWERP(BinomiaalNormaal_099_09900015732_groot, BN, 0.99L, 0.9900015732L, 0.499L, 0.499L);
KVT_ONTWERP(Poisson_05_050008_groot, P, 0.5L, 0.50008L, 0.49L, 0.49L);
KVT_ONTWERP(Poisson_099_09907353545, P, 0.99L, 0.9907353545L, 0.85L, 0.1L);
KVT_ONTWERP(Poisson_001_001007755196, P, 0.01L, 0.01007755196L, 0.1L, 0.85L);
KVT_ONTWERP(Poisson_09_09263716377_beta_1e16, P, 0.9L, 0.9263716377L, 0.3L, 1e-16L);
// An AQL near 1 with a tiny alfa: up to far into the range no c up to n
// meets 1 - alfa; and the normal approximations near AQL 1 and with alfa
// and beta near 0.5.
KVT_ONTWERP(Poisson_098_099775_alfa_1e10, P, 0.98L, 0.99775L, 1e-10L, 0.7L);
KVT_ONTWERP(Poisson_098_099934_alfa_1e9, P, 0.98L, 0.99934L, 1e-9L, 0.49L);
KVT_ONTWERP(Poisson_09999_09999792709_groot, P, 0.9999L, 0.9999792709L, 0.49L, 0.49L);
KVT_ONTWERP(BinomiaalNormaal_099999_0999995244, BN, 0.99999L, 0.999995244L, 0.3L, 0.3L);
KVT_ONTWERP(PoissonNormaal_05_05000111803_groot, PN, 0.5L, 0.5000111803L, 0.499L, 0.499L);
KVT_ONTWERP(PoissonNormaal_098_09992609206_alfa_1e10, PN, 0.98L, 0.9992609206L, 1e-10L, 0.7L);
KVT_ONTWERP(PoissonNormaal_09_0900015_groot, PN, 0.9L, 0.900015L, 0.499L, 0.499L);
KVT_ONTWERP(Poisson_01_0102, P, 0.1L, 0.102L, 0.05L, 0.10L);
KVT_ONTWERP(PoissonNormaal_01_0102, PN, 0.1L, 0.102L, 0.05L, 0.10L);
// The isolated lot: a plan always exists for distinct D, at n up to N.
KVT_ONTWERP(Hyper_05_05002, H, 0.5L, 0.50002L, 0.05L, 0.10L);
KVT_ONTWERP(Hyper_05_050082_groot, H, 0.5L, 0.50082L, 0.4L, 0.4L);
KVT_ONTWERP(Hyper_05_0501, H, 0.5L, 0.501L, 0.05L, 0.10L);
KVT_ONTWERP(Hyper_05_0505, H, 0.5L, 0.505L, 0.05L, 0.10L);
KVT_ONTWERP(Hyper_001_00102, H, 0.01L, 0.0102L, 0.05L, 0.10L);
KVT_ONTWERP(Hyper_09_0904148821_alfa_1e16, H, 0.9L, 0.904148821L, 1e-16L, 0.3L);

#define KVT_OC(naam, meth, n, c)                                                \
  BENCHMARK_CAPTURE(OCKromme, naam, meth, n, c)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(Beoordeling, naam, meth, n, c)->Unit(benchmark::kMillisecond)

KVT_OC(Binomiaal_99999_50000, B, 99999, 50000);
KVT_OC(BinomiaalNormaal_99999_50000, BN, 99999, 50000);
KVT_OC(Poisson_99999_50000, P, 99999, 50000);
KVT_OC(PoissonNormaal_99999_50000, PN, 99999, 50000);
KVT_OC(Hyper_50000_25000, H, 50000, 25000);
KVT_OC(Hyper_99990_49990, H, 99990, 49990);
