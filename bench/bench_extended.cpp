// The software 80-bit type's operations and elementary functions beside the
// x87 hardware's and the C library's: a chain of dependent operations over
// moderate values (the program's common case), single operations, denormal
// operands (the hardware's slowest path) and the functions' reductions.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/Extended80Math.h"

namespace {

template <typename T>
void Chain(benchmark::State& state, T Start, T Step) {
  T x = Start;
  for (auto _ : state) {
    x = x * Step + Step;
    x = x / Step - Step;
    benchmark::DoNotOptimize(x);
  }
}

// F(A, B) on operands the compiler cannot see.
template <typename T, typename F>
void Op(benchmark::State& state, F Fn, T A, T B) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(Fn(A, B));
  }
}

}  // namespace

// Each case for both types, from the same long double operands: EXPR in a
// and b, with the functions of <cmath> found for either type.
#define KVT_CASE(name, expr, a0, b0)                                                     \
  constexpr auto Fn_##name = [](auto a, auto b) {                                        \
    using std::exp, std::log, std::log1p, std::sqrt;                                     \
    (void)b;                                                                             \
    return expr;                                                                         \
  };                                                                                     \
  const auto* const name##_x87 = benchmark::RegisterBenchmark(                           \
      #name "/x87", [](benchmark::State& s) { Op<long double>(s, Fn_##name, a0, b0); }); \
  const auto* const name##_soft = benchmark::RegisterBenchmark(                          \
      #name "/soft", [](benchmark::State& s) { Op<Extended80>(s, Fn_##name, a0, b0); })

const auto* const chain_x87 = benchmark::RegisterBenchmark(
    "Chain/x87", [](benchmark::State& s) { Chain<long double>(s, 0.37L, 1.0000001L); });
const auto* const chain_soft = benchmark::RegisterBenchmark(
    "Chain/soft", [](benchmark::State& s) { Chain<Extended80>(s, 0.37L, 1.0000001L); });

KVT_CASE(Add_moderate, a + b, 0.37L, 1.0e-3L);
KVT_CASE(Add_cancelling, a + b, 0.37L, -0.3700000001L);
KVT_CASE(Add_denormal, a + b, 1e-4940L, 3e-4945L);
KVT_CASE(Mul_moderate, a* b, 0.37L, 1.3L);
KVT_CASE(Mul_denormal, a* b, 1e-4930L, 1e-10L);
KVT_CASE(Div_moderate, a / b, 0.37L, 1.3L);
KVT_CASE(Less_moderate, a < b, 0.37L, 1.3L);
KVT_CASE(Sqrt_moderate, sqrt(a), 0.37L, 0.0L);
KVT_CASE(Exp_moderate, exp(a), -3.7L, 0.0L);
KVT_CASE(Exp_large, exp(a), -11000.5L, 0.0L);
KVT_CASE(Log_moderate, log(a), 0.37L, 0.0L);
KVT_CASE(Log_near_one, log(a), 1.0000001L, 0.0L);
KVT_CASE(Log1p_small, log1p(a), 1e-5L, 0.0L);
