#include <algorithm>
#include <cmath>

#include "base/Checked.h"
#include "base/ExtendedMath.h"
#include "math/Domein.h"
#include "math/KVTMath.h"
#include "math/OnvolledigeBeta.h"
#include "math/Som.h"
#include "math/Termen.h"

namespace {

// The binomial distribution as Som takes it, for 0 <= p < 1.
struct BinomiaalSom {
  Longint n;
  Extended p, r, rTerug;
  Longint lo, hi, top;
  Extended sd;

  BinomiaalSom(Longint n_, Extended p_) : n(n_), p(p_) {
    const Extended q = 1 - p;
    r = p / q;
    // Below the most likely count p > 0, so q / p exists where it is used.
    rTerug = p > 0 ? q / p : 0;
    lo = 0;
    hi = n;
    top = BinomiaalModus(n, p);
    sd = ext::sqrt(n * p * q);
  }
  Longint rechteStappen(Longint i) const {
    const Longint s = CoefficientStappen(n, i);
    return s <= MaxRechteStappen ? s : 0;
  }
  // A tail of the callers (0..k or k..n) by the incomplete beta function
  // where that is cheaper than the sums: beyond 2 standard deviations on the
  // tail's own side; elsewhere where the sum from the largest term, or 1
  // minus the complement's sum (about 10 - |z| standard deviations of terms
  // for an end z standard deviations from the mean), takes more terms than
  // the function costs: measured, about 1900 / (1 + z^2 / 2) terms near the
  // mean and never under 400. Its value is as exact as the smaller of the
  // tail and its complement. Not where the tail is far below the normal
  // range (the scaled sum is exact there, and short).
  bool verdelingsfunctie(Longint k1, Longint k2, Extended& f) const {
    if (!(sd > 30) || (k1 > 0 && k2 < n)) return false;
    const bool onder = k1 == 0;
    const Extended mean = n * p;
    // Signed distance of the end from the mean, in standard deviations, the
    // tail's own side negative.
    const Extended z = (onder ? k2 - mean : mean - k1) / sd;
    if (z > -2) {
      const Extended az = ext::fabs(z);
      const Extended kost = std::max(1900 / (1 + az * az / 2), Extended(400));
      if ((10 - az) * sd <= kost) return false;
    }
    // The tail's largest term far below the normal range: so is the tail.
    // Tested by the Chernoff bound k log(np / k) + (n - k) log(nq / (n - k))
    // of its logarithm (two logarithms, far cheaper than the term's own
    // logarithm), which lies at most about 6 above it, so every term below
    // e^-11000 still goes to the sum (and a value below 2^-16000 goes there
    // all the same); only where the bound can be that low, as it is at least
    // -z^2 (the chi-square bound of the relative entropy). Its logarithms
    // only where the bound's rational lower bound does not already keep it
    // above -10990: log x >= (x - 1)(5x + 1) / (2x(x + 2)) for every x > 0
    // (log(1/x) below its Pade form (y - 1)(y + 5) / (2(2y + 1)), whose
    // difference from log y has derivative 4(y - 1)^3 / (y(4y + 2)^2)), so
    // that k log(m / k) >= k (m - k)(5m + k) / (2m(m + 2k)).
    if (z * z > 10990) {
      const Extended nn = n, k = onder ? k2 : k1, rest = nn - k;
      const Extended m = nn * p, mRest = nn * (1 - p);
      const Extended onderGrens =
          k * (m - k) * (5 * m + k) / (2 * m * (m + 2 * k)) +
          rest * (mRest - rest) * (5 * mRest + rest) / (2 * mRest * (mRest + 2 * rest));
      if (!(onderGrens >= -10990)) {
        const Extended grens =
            (k > 0 ? k * ext::log(m / k) : 0) + (rest > 0 ? rest * ext::log(mRest / rest) : 0);
        if (grens < -10990) return false;
      }
    }
    f = onder ? BinomiaalTotEnMet(n, k2, p) : BinomiaalVanaf(n, k1, p);
    return z > 0 || f >= KleinsteBegin;
  }
  BerekendeTerm term(Longint i) const { return BinomiaalTerm(n, i, p); }
  BerekendeTerm startTerm(Longint i) const { return BinomiaalTerm(n, i, p, MaxStartStappen); }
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

// Up to this n a short sum keeps the straight formula's order bit for bit;
// beyond it the ranges 1..n and 0..n - 1 come from their closed forms.
inline constexpr Longint MaxRechteSomN = 500;

}  // namespace

Extended BinomiaalCumulatief(Longint n, Longint k1, Longint k2, Extended p) {
  RequireBinomiaal("BinomiaalCumulatief", n, p, 4);
  if (k1 > k2) return 0;
  // With p = 1 all mass lies at n; the ratio p / (1 - p) does not exist.
  if (p == 1) return (k1 <= n && n <= k2) ? 1 : 0;
  // One count or the whole support, without setting up the sums.
  if (k1 == k2) return Binomiaal(n, k1, p);
  if (k1 <= 0 && k2 >= n) return 1;
  // 1 - (1 - p)^n and 1 - p^n as -expm1(n log1p(-p)) and -expm1(n log p):
  // a few units of the last place for every p (the sum from the largest
  // term takes up to 150 terms, and a p in the subnormal range up to 300).
  if (n > MaxRechteSomN) {
    const Extended nn = n;
    if (k1 == 1 && k2 >= n) return AlsKans(-ext::expm1(nn * ext::log1p(-p)));
    if (k1 <= 0 && k2 == n - 1) return AlsKans(-ext::expm1(nn * ext::log(p)));
  }
  return AlsKans(Som(BinomiaalSom(n, p), k1, k2));
}
