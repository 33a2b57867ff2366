// The P text: RealToText as the form calls it (width 7, 5 decimals) across
// the output range, and the exact 18-digit exponent form.
#include <benchmark/benchmark.h>

#include "form/NumberText.h"

namespace {

void PText(benchmark::State& st, Extended Value) {
  for (auto _ : st) benchmark::DoNotOptimize(RealToText(Value, 7, 5, 7));
}
// Zero width and -1 decimals ask for the exponent form, where PText gets fixed decimals.
void ExponentForm(benchmark::State& st, Extended Value) {
  for (auto _ : st) benchmark::DoNotOptimize(RealToText(Value, 0, -1, 60));
}

}  // namespace

BENCHMARK_CAPTURE(PText, half, 0.5L)->Unit(benchmark::kMicrosecond);
// Just under 5e-6, half a unit of the fifth decimal, so the value rounds to zero at 5 decimals.
BENCHMARK_CAPTURE(PText, 4_9e_6, 4.9e-6L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PText, 1e_300, 1e-300L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PText, 1e_4000, 1e-4000L)->Unit(benchmark::kMicrosecond);
// The smallest normal number of the 80-bit format.
BENCHMARK_CAPTURE(PText, LDBL_MIN, 0x1p-16382L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PText, 1_5e_4931, 1.5e-4931L)->Unit(benchmark::kMicrosecond);
// The smallest subnormal: 63 fraction bits below 2^-16382 give 2^-16445.
BENCHMARK_CAPTURE(PText, 2_pow_minus16445, 0x1p-16445L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExponentForm, 1e_4000, 1e-4000L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExponentForm, 1_5e_4931, 1.5e-4931L)->Unit(benchmark::kMicrosecond);
// Slightly under the format's largest finite value, about 1.19e4932.
BENCHMARK_CAPTURE(ExponentForm, LDBL_MAX, 1.18e4932L)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
