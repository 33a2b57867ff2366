// Our binomial and Poisson cumulatives against Boost.Math's long double
// distribution functions on the same inputs, over the grid of
// kvtmath_worst_case (the four ranges the methods pass) and random valid
// forms: each call timed as the best of five rounds of four calls, ours and
// Boost's interleaved. Prints the inputs where ours is slowest against Boost.
//
//   kvtmath_vs_boost [top]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/poisson.hpp>

#include "bench/AantallenTot.h"
#include "bench/BoostBereik.h"
#include "math/KVTMath.h"

namespace {

using Binom = boost::math::binomial_distribution<Extended, BoostBeleid>;
using Pois = boost::math::poisson_distribution<Extended, BoostBeleid>;

// Storing to a volatile counts as a side effect, so the compiler can't drop the timed calls as
// unused.
volatile Extended g_sink;

// Time per call in microseconds: each round divides its total by four, and the fastest round wins,
// so an interruption in one round does not count. Being a template, it calls the lambda directly
// rather than through a std::function.
template <class F>
double Tijd(F f) {
  double best = 1e30;
  for (int r = 0; r < 5; ++r) {
    const auto a = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) g_sink = f();
    const auto b = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(b - a).count() / 4);
  }
  return best;
}

struct Meting {
  double ons, boost;
  std::string wat;
};

// The raw list holds duplicates (for n = 10, both 1 and n - 1 return as tenths) and, far from the
// mean, values below 0 or above n. It therefore goes through AantallenTot with n as the bound.
std::vector<Longint> Counts(Longint n, Extended mean, Extended sd) {
  std::vector<Longint> v = {0, 1, 2, n - 1, n};
  for (int i = 1; i < 10; ++i) v.push_back(static_cast<Longint>(static_cast<Extended>(n) * i / 10));
  const Extended offs[] = {0, 0.5L, 1, 2, 3, 4, 4.5L, 5, 6, 7, 8, 10, 15, 25, 40};
  for (Extended o : offs) {
    v.push_back(static_cast<Longint>(std::floor(mean + o * sd)));
    v.push_back(static_cast<Longint>(std::floor(mean - o * sd)));
  }
  return AantallenTot(n, v);
}

// Sorts the caller's list in place by the ratio of the two times: 0.2 us against 0.1 (x2) comes
// before 5 us against 10 (x0.5).
void Toon(const char* kop, std::vector<Meting>& m, std::size_t top) {
  std::sort(m.begin(), m.end(),
            [](const Meting& a, const Meting& b) { return a.ons / a.boost > b.ons / b.boost; });
  std::size_t trager = 0;
  double slechtst = 0;
  for (const Meting& x : m) {
    if (x.ons > x.boost) ++trager;
    // Largest in absolute time, whatever the ratio, so the call it belongs to need not be among
    // the printed ones.
    slechtst = std::max(slechtst, x.ons);
  }
  std::printf(
      "%s: %zu ranges, ours slower than Boost in %zu, slowest of ours %.2f us; worst ratios:\n",
      kop, m.size(), trager, slechtst);
  for (std::size_t i = 0; i < std::min(top, m.size()); ++i)
    std::printf("  ours %7.3f us  Boost %7.3f us  x%.2f  %s\n", m[i].ons, m[i].boost,
                m[i].ons / m[i].boost, m[i].wat.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t top = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 12;
  const Longint sizes[] = {10, 30, 100, 300, 1000, 3000, 10000, 30000, 60000, 99999};
  const Extended probs[] = {1e-300L, 1e-6L, 1e-3L, 0.01L, 0.05L, 0.1L,
                            0.3L,    0.5L,  0.7L,  0.9L,  0.99L, 1 - 1e-6L};
  std::vector<Meting> bin, poi;
  char buf[200];
  auto meet = [&](Longint n, Extended p, Longint k) {
    // Both distributions are built here, outside the timed lambdas, so Boost's time holds no
    // construction.
    const Binom db(n, p);
    const Extended lambda = n * p;
    const Pois dp(lambda);
    // In order: P(x < k), P(x <= k), P(x >= k) and P(x > k).
    const Longint r[4][2] = {{0, k - 1}, {0, k}, {k, n}, {k + 1, n}};
    for (const auto& b : r) {
      // An empty range: k = 0 turns the first into 0..-1, and k = n turns the last into n+1..n.
      if (b[0] > b[1]) continue;
      const Longint k1 = b[0], k2 = b[1];
      const double o1 = Tijd([&] { return BinomiaalCumulatief(n, k1, k2, p); });
      const double b1 = Tijd([&] { return BoostBereik(db, 0, n, k1, k2); });
      // 21 digits are enough to give an 80-bit long double back exactly, so the printed call can
      // be repeated with the same p.
      std::snprintf(buf, sizeof buf, "BinomiaalCumulatief(%d, %d, %d, %.21Lg)", n, k1, k2, p);
      bin.push_back({o1, b1, buf});
      const double o2 = Tijd([&] { return PoissonCumulatief(lambda, k1, k2); });
      // A Poisson count has no upper limit, so MaxLongint stands where the binomial call passes n.
      // The range itself still ends at k2 on both sides.
      const double b2 = Tijd([&] { return BoostBereik(dp, 0, MaxLongint, k1, k2); });
      std::snprintf(buf, sizeof buf, "PoissonCumulatief(%.8Lg, %d, %d)", lambda, k1, k2);
      poi.push_back({o2, b2, buf});
    }
  };
  for (Longint n : sizes)
    for (Extended p : probs) {
      const Extended mean = n * p;
      // The two spreads differ: n = 10000 with p = 0.9 gives 30 for the binomial and about 95 for
      // Poisson. Since meet times both distributions for each k, the two lists are joined, and
      // sorted because unique drops only neighbouring duplicates.
      std::vector<Longint> ks = Counts(n, mean, std::sqrt(mean * (1 - p)));
      for (Longint k : Counts(n, mean, std::sqrt(mean))) ks.push_back(k);
      std::sort(ks.begin(), ks.end());
      ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
      for (Longint k : ks) meet(n, p, k);
    }
  std::mt19937_64 gen(12);
  for (int i = 0; i < 3000; ++i) {
    const Longint n = std::uniform_int_distribution<Longint>(1, 99999)(gen);
    const Extended p = std::uniform_real_distribution<double>(0, 1)(gen);
    const Extended sd = std::sqrt(n * p * (1 - p));
    // The offset is a normal draw with deviation 4, counted in standard deviations, so many k fall
    // in the tails. With n = 10000 and p = 0.5 a draw of 8 gives 5000 + 8 * 50 = 5400. Near p = 0
    // or 1 the result can leave 0..n, hence the clamp.
    const Longint k = std::clamp<Longint>(
        static_cast<Longint>(n * p + sd * std::normal_distribution<double>(0, 4)(gen)), 0, n);
    meet(n, p, k);
  }
  Toon("binomial", bin, top);
  Toon("Poisson", poi, top);
  return 0;
}
