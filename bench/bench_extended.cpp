// The software 80-bit type's operations beside the x87 hardware's, on a
// chain of dependent operations over moderate values (the program's common
// case) and on denormal operands (the slowest path of the hardware).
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

template <typename T>
void Add(benchmark::State& state, T A, T B) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(A + B);
  }
}

template <typename T>
void Mul(benchmark::State& state, T A, T B) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(A * B);
  }
}

template <typename T>
void Div(benchmark::State& state, T A, T B) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(A / B);
  }
}

template <typename T>
void Sqrt(benchmark::State& state, T A, T) {
  using std::sqrt;
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(sqrt(A));
  }
}

template <typename T>
void Less(benchmark::State& state, T A, T B) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(A < B);
  }
}

template <typename T>
void Exp(benchmark::State& state, T A, T) {
  using std::exp;
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(exp(A));
  }
}

template <typename T>
void Log(benchmark::State& state, T A, T) {
  using std::log;
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(log(A));
  }
}

template <typename T>
void Log1p(benchmark::State& state, T A, T) {
  using std::log1p;
  for (auto _ : state) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(log1p(A));
  }
}

}  // namespace

// Each case for both types, from the same long double operands.
#define KVT_BOTH(fn, name, a, b)                                                 \
  const auto* const fn##_##name##_x87 = benchmark::RegisterBenchmark(            \
      #fn "/x87_" #name, [](benchmark::State& s) { fn<long double>(s, a, b); }); \
  const auto* const fn##_##name##_soft = benchmark::RegisterBenchmark(           \
      #fn "/soft_" #name, [](benchmark::State& s) { fn<Extended80>(s, a, b); })

KVT_BOTH(Chain, moderate, 0.37L, 1.0000001L);
KVT_BOTH(Add, moderate, 0.37L, 1.0e-3L);
KVT_BOTH(Add, cancelling, 0.37L, -0.3700000001L);
KVT_BOTH(Add, denormal, 1e-4940L, 3e-4945L);
KVT_BOTH(Mul, moderate, 0.37L, 1.3L);
KVT_BOTH(Mul, denormal, 1e-4930L, 1e-10L);
KVT_BOTH(Div, moderate, 0.37L, 1.3L);
KVT_BOTH(Sqrt, moderate, 0.37L, 0.0L);
KVT_BOTH(Less, moderate, 0.37L, 1.3L);
KVT_BOTH(Exp, moderate, -3.7L, 0.0L);
KVT_BOTH(Exp, large, -11000.5L, 0.0L);
KVT_BOTH(Log, moderate, 0.37L, 0.0L);
KVT_BOTH(Log, near_one, 1.0000001L, 0.0L);
KVT_BOTH(Log1p, small, 1e-5L, 0.0L);
