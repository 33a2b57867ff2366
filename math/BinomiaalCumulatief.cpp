#include <cassert>
#include <cmath>

#include "base/Checked.h"
#include "math/KVTMath.h"
#include "math/OnvolledigeBeta.h"
#include "math/Som.h"
#include "math/Termen.h"

namespace {

// The binomial distribution as Som takes it, for 0 <= p < 1.
struct BinomialeVerdeling {
  Longint n;
  Extended p, r, rTerug;
  Longint lo, hi, top;
  Extended sd;

  BinomialeVerdeling(Longint n_, Extended p_) : n(n_), p(p_) {
    const Extended q = 1 - p;
    r = p / q;
    // Below the most likely count p > 0, so q / p exists where it is used.
    rTerug = p > 0 ? q / p : 0;
    lo = 0;
    hi = n;
    const Extended t = static_cast<Longint>((static_cast<Extended>(n) + 1) * p);  // >= 0: the floor
    top = t < n ? static_cast<Longint>(t) : n;
    sd = std::sqrt(n * p * q);
  }
  Longint rechteStappen(Longint i) const {
    const Longint s = CoefficientStappen(n, i);
    return s <= MaxRechteStappen ? s : 0;
  }
  // A tail of the callers (0..k or k..n) that lies beyond 2 standard
  // deviations from the mean and would be a sum of more than about 300 terms:
  // by the incomplete beta function. Not where the tail is far below the
  // normal range (the scaled sum is exact there, and short).
  bool verdelingsfunctie(Longint k1, Longint k2, Extended& f) const {
    if (!(sd > 30) || (k1 > 0 && k2 < n)) return false;
    const Extended mean = n * p;
    const bool onder = k1 == 0 && k2 < mean - 2 * sd, boven = k2 == n && k1 > mean + 2 * sd;
    if (!onder && !boven) return false;
    // The tail's largest term far below the normal range: so is the tail.
    // Only tested beyond 60 standard deviations, where that can happen (a
    // cheap filter: a value below 2^-16000 goes to the sum all the same).
    const Extended z = std::fabs((onder ? k2 : k1) - mean) / sd;
    if (z > 60 && BinomiaalLogTerm(n, onder ? k2 : k1, p) < -11000) return false;
    f = onder ? BinomiaalTotEnMet(n, k2, p) : BinomiaalVanaf(n, k1, p);
    return f >= KleinsteBegin;
  }
  Term term(Longint i) const { return BinomiaalTerm(n, i, p); }
  Term startTerm(Longint i) const { return BinomiaalTerm(n, i, p, MaxStartStappen); }
  Extended logTerm(Longint i) const { return BinomiaalLogTerm(n, i, p); }
  Extended omhoog(Longint i) const {
    const Extended f =
        static_cast<Extended>(CheckedSub(n, i)) / static_cast<Extended>(CheckedAdd(i, 1));
    return f * r;
  }
  // The factor (x + a) c / (b - x) with x stepping by 1 (upwards with the
  // sign turned round): one running value, the counts exact as doubles, so
  // that the loop keeps its values in the x87 registers.
  struct Reeks {
    Extended x, c;
    double a, b;
    Extended operator()() {
      const Extended f = ((x + a) * c) / (b - x);
      x = x - 1;
      return f;
    }
  };
  // (n - i) r / (i + 1) with x = -i; i rTerug / (n - i + 1) with x = i.
  Reeks omhoogReeks(Longint i) const {
    return {-static_cast<Extended>(i), r, static_cast<double>(n), 1};
  }
  Reeks omlaagReeks(Longint i) const {
    return {static_cast<Extended>(i), rTerug, 0, static_cast<double>(n) + 1};
  }
  Extended omlaag(Longint i) const {
    const Extended f =
        static_cast<Extended>(i) / static_cast<Extended>(CheckedAdd(CheckedSub(n, i), 1));
    return f * rTerug;
  }
};

}  // namespace

Extended BinomiaalCumulatief(Longint n, Longint k1, Longint k2, Extended p) {
  assert(n >= 0 && p >= 0 && p <= 1);
  if (k1 > k2) return 0;
  // With p = 1 all mass lies at n; the ratio p / (1 - p) does not exist.
  if (p == 1) return (k1 <= n && n <= k2) ? 1 : 0;
  // One count or the whole support, without setting up the sums.
  if (k1 == k2) return Binomiaal(n, k1, p);
  if (k1 <= 0 && k2 >= n) return 1;
  return AlsKans(Som(BinomialeVerdeling(n, p), k1, k2));
}
