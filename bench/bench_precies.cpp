// kvt-calc's P_precies text (21 significant digits, exponent form) beside the
// C library's "%.20Le" that it reproduces, from 0.5 down to 2^-16445.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "tools/kvt-calc/Precies.h"

namespace {

void Precies(benchmark::State& state, Extended x) {
  for (auto _ : state) benchmark::DoNotOptimize(PreciesText(x));
}

void CLibrary(benchmark::State& state, Extended x) {
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "%.20Le", x);
    benchmark::DoNotOptimize(text);
  }
}

}  // namespace

#define KVT_PRECIES(name, value)                                          \
  BENCHMARK_CAPTURE(Precies, name, value)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(CLibrary, name, value)->Unit(benchmark::kMicrosecond)

KVT_PRECIES(half, 0.5L);
KVT_PRECIES(1e_300, 1e-300L);
KVT_PRECIES(1_2e_4580, 1.2e-4580L);
KVT_PRECIES(LDBL_MIN, 0x1p-16382L);
KVT_PRECIES(2_pow_minus16445, 0x1p-16445L);

BENCHMARK_MAIN();
