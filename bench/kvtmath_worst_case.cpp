// Searches the valid input space of the distribution library for the slowest
// single computation: every function on a grid of counts and probabilities
// that covers the extremes, the thresholds between evaluation forms and the
// tails, and on random valid forms; each call timed as the best of three,
// the slowest again as the best of 25.
//
//   kvtmath_worst_case [top]    prints the `top` slowest calls per function
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/AantallenTot.h"
#include "math/KVTMath.h"

namespace {

// One timed call with its label; Toon sorts these by us.
struct Meting {
  double us;
  std::string wat;
  std::function<Extended()> roep;  // the call, to time it again
};

volatile Extended g_sink;

// One call per round, so reading the clock is part of the time, as is the indirect call through
// std::function. Both weigh on every entry alike, which leaves the ranking usable.
double Tijd(const std::function<Extended()>& f, int rondes = 3) {
  double best = 1e30;
  for (int r = 0; r < rondes; ++r) {
    const auto a = std::chrono::steady_clock::now();
    g_sink = f();
    const auto b = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(b - a).count());
  }
  return best;
}

// Used for n and also for the population N. It starts at 0, so the loops in main must cope with an
// empty sample and an empty population.
std::vector<Longint> Sizes() {
  std::vector<Longint> v = {0,     1,     2,     3,     5,     10,    16,    30,    60,
                            100,   200,   500,   999,   1000,  1001,  1500,  2000,  3000,
                            4000,  5000,  6000,  8000,  10000, 16391, 16392, 20000, 30000,
                            45000, 50000, 60000, 75000, 90000, 99000, 99998, 99999};
  return v;
}

// Both certainties, 0 and 1, are included with their nearest neighbours in an 80-bit long double:
// 0x1p-16445L is its smallest positive value and 1 - 0x1p-64L the largest below 1.
std::vector<Extended> Probabilities() {
  return {0,      0x1p-16445L, 1e-4940L,  1e-4000L,   1e-300L,      1e-20L, 1e-10L, 1e-6L, 1e-5L,
          1e-4L,  1e-3L,       0.005L,    0.01L,      0.02L,        0.04L,  0.05L,  0.1L,  0.2L,
          0.3L,   0.4L,        0.5L,      0.6L,       0.7L,         0.8L,   0.9L,   0.95L, 0.99L,
          0.999L, 1 - 1e-4L,   1 - 1e-6L, 1 - 1e-10L, 1 - 0x1p-64L, 1};
}

// Counts 0..n: the ends, fractions of n, and points around the mean in
// steps of the standard deviation and of the thresholds between forms.
std::vector<Longint> Counts(Longint n, Extended mean, Extended sd) {
  // For n below 2 some of these are negative, as are many of the offsets below; the list is handed
  // to AantallenTot with n as the bound.
  std::vector<Longint> v = {0, 1, 2, n - 2, n - 1, n};
  for (int i = 1; i < 20; ++i) v.push_back(static_cast<Longint>(static_cast<Extended>(n) * i / 20));
  const Extended offs[] = {0, 1, 3, 6, 10, 20, 40};
  for (Extended o : offs) {
    v.push_back(static_cast<Longint>(std::floor(mean + o * sd)));
    v.push_back(static_cast<Longint>(std::floor(mean - o * sd)));
  }
  const Longint steps[] = {999, 1000, 1001, 3999, 4000, 4001, 5000};
  for (Longint s : steps) {
    // Each step is taken below the mean, back from n and up from 0: n = 5000 with s = 4000 adds
    // 1000 and 4000 for the last two.
    v.push_back(static_cast<Longint>(mean) - s);
    v.push_back(n - s);
    v.push_back(s);
  }
  return AantallenTot(n, v);
}

// The calls the methods make for count k of a sample of n.
template <class Term, class Range>
void Relaties(std::vector<Meting>& out, const std::string& naam, Longint n, Longint k, Term term,
              Range range) {
  char buf[160];
  const Longint b[4][2] = {{0, k - 1}, {0, k}, {k, n}, {k + 1, n}};
  // Empty ranges stay in: k = 0 times 0..-1 and k = n times n+1..n, as calls of their own.
  for (const auto& r : b) {
    const Longint a = r[0], b = r[1];
    // Captured by value, because Toon runs the call again long after this function and the
    // caller's loop variables are gone. The lambdas passed in must hold their parameters by value
    // for the same reason.
    std::function<Extended()> roep = [=] { return range(a, b); };
    const double us = Tijd(roep);
    // The label leaves out n, p and the other parameters; main puts them in front.
    std::snprintf(buf, sizeof buf, "%sCumulatief(.., %d, %d)", naam.c_str(), r[0], r[1]);
    out.push_back({us, buf, std::move(roep)});
  }
  // The single term, for P(x = k), makes five entries for each count.
  std::function<Extended()> roep = [=] { return term(k); };
  const double us = Tijd(roep);
  std::snprintf(buf, sizeof buf, "%s(.., k=%d)", naam.c_str(), k);
  out.push_back({us, buf, std::move(roep)});
}

// The slowest 40 timed again as the best of 25 calls: one slow round on the
// shared machine does not decide.
void Toon(const char* kop, std::vector<Meting>& m, size_t top) {
  auto trager = [](const Meting& a, const Meting& b) { return a.us > b.us; };
  std::sort(m.begin(), m.end(), trager);
  const std::size_t opnieuw = std::min<std::size_t>(40, m.size());
  // Only the leading 40 are timed again and reordered among themselves. Entries after them keep
  // their best-of-three time, which shows when top is above 40.
  for (std::size_t i = 0; i < opnieuw; ++i) m[i].us = Tijd(m[i].roep, 25);
  std::sort(m.begin(), m.begin() + static_cast<long>(opnieuw), trager);
  std::printf("%s: %zu calls, slowest (the first %zu again as the best of 25):\n", kop, m.size(),
              opnieuw);
  for (size_t i = 0; i < std::min(top, m.size()); ++i)
    std::printf("  %8.2f us  %s\n", m[i].us, m[i].wat.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const size_t top = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 8;
  char pre[96];

  std::vector<Meting> bin, poi, hyp;
  for (Longint n : Sizes())
    for (Extended p : Probabilities()) {
      const Extended mean = n * p, sdb = std::sqrt(mean * (1 - p)), sdp = std::sqrt(mean);
      // Collected per pair of n and p, so that the prefix with these parameters can be added to
      // each label before the entries move to the full lists.
      std::vector<Meting> mb, mp;
      for (Longint k : Counts(n, mean, sdb))
        Relaties(
            mb, "Binomiaal", n, k, [=](Longint kk) { return Binomiaal(n, kk, p); },
            [=](Longint a, Longint b) { return BinomiaalCumulatief(n, a, b, p); });
      // Poisson gets its own counts, spread by sqrt(mean), but they are still bounded by n, since
      // a form's k does not exceed its sample.
      for (Longint k : Counts(n, mean, sdp))
        Relaties(
            mp, "Poisson", n, k, [=](Longint kk) { return Poisson(mean, kk); },
            [=](Longint a, Longint b) { return PoissonCumulatief(mean, a, b); });
      std::snprintf(pre, sizeof pre, "n=%d p=%.6Lg ", n, p);
      for (Meting& m : mb) bin.push_back({m.us, pre + m.wat, std::move(m.roep)});
      std::snprintf(pre, sizeof pre, "n=%d lambda=%.6Lg ", n, mean);
      for (Meting& m : mp) poi.push_back({m.us, pre + m.wat, std::move(m.roep)});
    }

  for (Longint N : Sizes())
    for (Longint n : Sizes()) {
      // A sample drawn without putting back can't be larger than its population.
      if (n > N) continue;
      for (Extended p : Probabilities()) {
        // The number of marked items must be whole. lrint rounds halves to even by default, so N =
        // 5 with p = 0.5 gives M = 2. For small N several p share one M.
        const Longint M = std::lrint(N * p);
        // With N = 0 the divisor becomes 1, giving a mean of 0 instead of 0 / 0, which Counts
        // could not turn into a count.
        const Extended mean = static_cast<Extended>(n) * M / (N > 0 ? N : 1);
        // The added 1 keeps the deviation at 1 or more, so that at p = 0 or 1 the offsets still
        // reach different counts instead of all falling on the mean.
        const Extended sd = std::sqrt(mean * (1 - p) + 1);
        std::vector<Meting> mh;
        for (Longint k : Counts(n, mean, sd))
          Relaties(
              mh, "HyperGeo", n, k, [=](Longint kk) { return HyperGeo(N, n, M, kk); },
              [=](Longint a, Longint b) { return HyperGeoCumulatief(N, n, M, a, b); });
        std::snprintf(pre, sizeof pre, "N=%d n=%d M=%d ", N, n, M);
        for (Meting& m : mh) hyp.push_back({m.us, pre + m.wat, std::move(m.roep)});
      }
    }

  // Random valid forms between the grid points (fixed seed).
  std::mt19937_64 gen(7);
  auto geheel = [&](Longint hi) { return std::uniform_int_distribution<Longint>(0, hi)(gen); };
  for (int i = 0; i < 20000; ++i) {
    // Each draw is bounded by the one before, which gives 0 <= k <= n <= N, so one form is valid
    // for all three distributions.
    const Longint N = geheel(99999), n = geheel(N), k = geheel(n);
    const Extended u = std::uniform_real_distribution<double>(0, 1)(gen);
    // Half the forms take p evenly over 0 to 1, the other half evenly over its exponent from 1
    // down to 1e-30: u = 0.5 then gives 1e-15. Without the second half, tiny probabilities would
    // hardly occur.
    const Extended p = geheel(1) ? u : std::pow(10.0L, -30 * u);
    const Longint M = std::lrint(N * p);
    const Extended mean = n * p;
    std::vector<Meting> mb, mp, mh;
    Relaties(
        mb, "Binomiaal", n, k, [=](Longint kk) { return Binomiaal(n, kk, p); },
        [=](Longint a, Longint b) { return BinomiaalCumulatief(n, a, b, p); });
    Relaties(
        mp, "Poisson", n, k, [=](Longint kk) { return Poisson(mean, kk); },
        [=](Longint a, Longint b) { return PoissonCumulatief(mean, a, b); });
    Relaties(
        mh, "HyperGeo", n, k, [=](Longint kk) { return HyperGeo(N, n, M, kk); },
        [=](Longint a, Longint b) { return HyperGeoCumulatief(N, n, M, a, b); });
    // pre is one buffer used three times, so each prefix must be written just before the loop that
    // copies it into the labels.
    std::snprintf(pre, sizeof pre, "n=%d p=%.6Lg ", n, p);
    for (Meting& m : mb) bin.push_back({m.us, pre + m.wat, std::move(m.roep)});
    std::snprintf(pre, sizeof pre, "n=%d lambda=%.6Lg ", n, mean);
    for (Meting& m : mp) poi.push_back({m.us, pre + m.wat, std::move(m.roep)});
    std::snprintf(pre, sizeof pre, "N=%d n=%d M=%d ", N, n, M);
    for (Meting& m : mh) hyp.push_back({m.us, pre + m.wat, std::move(m.roep)});
  }

  // Runs after everything is collected, so grid and random forms compete in one ranking per
  // distribution.
  Toon("binomial", bin, top);
  Toon("Poisson", poi, top);
  Toon("hypergeometric", hyp, top);
  return 0;
}
