// Every interval for one form at n = 99999, on the slowest inputs
// interval_worst_case finds, and on a plain one beside them.
#include <benchmark/benchmark.h>

#include "interval/Interval.h"

namespace {

// N doubles as a switch: 0 stands for no population given, which leaves NGelezen false and picks
// the binomial formula, while a positive N sets NGelezen and picks the hypergeometric method. The
// record is filled before the loop, so the time covers Intervallen only.
void Alle(benchmark::State& State, Longint x, Longint N, Extended Niveau, T_Zijde Zijde) {
  T_Berekening b;
  b.n = 99999;
  b.k = x;
  b.Npop = N;
  b.NGelezen = N > 0;
  b.Meth = N > 0 ? id_Hypergeometrisch : id_BinomiaalFormule;
  for (auto _ : State) benchmark::DoNotOptimize(Intervallen(b, {Niveau, Zijde}));
}

}  // namespace

BENCHMARK_CAPTURE(Alle, x7_zonderN, 7, 0, 0.95L, T_Zijde::Twee)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Alle, x49999_zonderN, 49999, 0, 0.95L, T_Zijde::Twee)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Alle, x49994_N2000000, 49994, 2000000, 0.95L, T_Zijde::Twee)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Alle, x50009_N199998_niveau09999999, 50009, 199998, 0.9999999L, T_Zijde::Twee)
    ->Unit(benchmark::kMicrosecond);
// This population is MaxLongint, the largest a Longint holds, so N + 1 would already overflow.
BENCHMARK_CAPTURE(Alle, x49994_N2147483647, 49994, 2147483647, 0.5L, T_Zijde::Twee)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Alle, x48997_N199998, 48997, 199998, 0.95L, T_Zijde::Twee)
    ->Unit(benchmark::kMicrosecond);
