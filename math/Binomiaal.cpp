#include <cfloat>
#include <cmath>

#include "base/Checked.h"
#include "base/ExtendedMath.h"
#include "math/Domein.h"
#include "math/KVTMath.h"
#include "math/KVTMathInternal.h"
#include "math/Termen.h"
#include "math/Zadelpunt.h"

namespace {

// (n over k) p^k (1 - p)^(n - k), multiplied in this order. The powers are
// formed first: when one of them leaves the normal range the coefficient
// loop is not needed.
BerekendeTerm BinomiaalRecht(Longint n, Longint k, Extended p) {
  const Extended q = 1 - p;
  const Longint e = CheckedSub(n, k);
  // A power far below the normal range: skip the squarings, whose results
  // below it cost a microcode assist each on the x87.
  if ((k > 0 && k * ext::log(p) < MinLog) || (e > 0 && e * ext::log1p(-p) < MinLog))
    return {0, false};
  const Extended u = Macht(p, k);
  const Extended w = Macht(q, e);
  // Powers of a base in 0..1 fall monotonically, so a normal end value means
  // no intermediate value lost precision; exact zeros come from p = 0 or 1.
  const bool zeker = p == 0 || q == 0;
  auto goed = [zeker](Extended x) { return x >= LDBL_MIN || (x == 0 && zeker); };
  if (!goed(u) || !goed(w)) return {0, false};
  const Extended c = BinomiaalCoefficient(n, k);
  const Extended v = c * u;
  const Extended b = v * w;
  return {b, ext::isfinite(c) && goed(b)};
}

// The exponent of the saddle-point form of term k, 0 < k < n, 0 < p < 1:
// StirlingFout(n) - StirlingFout(k) - StirlingFout(n - k)
//   - Afwijking(k, np) - Afwijking(n - k, nq).
Extended BinomiaalExponent(Longint n, Longint k, Extended p) {
  const Extended nn = n;
  const Longint nk = n - k;
  const Extended np = nn * p;
  const Extended nq = nn * (1 - p);
  return StirlingFout(n) - StirlingFout(k) - StirlingFout(nk) - Afwijking(k, np) -
         Afwijking(nk, nq);
}

// Saddle-point form (Loader, "Fast and accurate computation of binomial
// probabilities", 2000): sqrt(n / (2 pi k (n - k))) exp(BinomiaalExponent).
Extended BinomiaalZadelpunt(Longint n, Longint k, Extended p) {
  if (p == 0) return k == 0 ? 1 : 0;
  if (p == 1) return k == n ? 1 : 0;
  const Extended nn = n;
  if (k == 0) return Exp(nn * ext::log1p(-p));
  if (k == n) return Exp(nn * ext::log(p));
  const Longint nk = n - k;
  return ext::sqrt(nn / (TweePi * k * nk)) * Exp(BinomiaalExponent(n, k, p));
}

}  // namespace

BerekendeTerm BinomiaalTerm(Longint n, Longint k, Extended p, Longint maxStappen) {
  if (k < 0 || k > n) return {0, true};
  if (CoefficientStappen(n, k) <= maxStappen) {
    const BerekendeTerm t = BinomiaalRecht(n, k, p);
    if (t.recht) return t;
  }
  return {BinomiaalZadelpunt(n, k, p), false};
}

Extended BinomiaalLogTerm(Longint n, Longint k, Extended p) {
  if (k < 0 || k > n) return -INFINITY;
  if (p == 0) return k == 0 ? 0 : -INFINITY;
  if (p == 1) return k == n ? 0 : -INFINITY;
  const Extended nn = n;
  if (k == 0) return nn * ext::log1p(-p);
  if (k == n) return nn * ext::log(p);
  const Longint nk = n - k;
  return BinomiaalExponent(n, k, p) + ext::log(nn / (TweePi * k * nk)) / 2;
}

Extended Binomiaal(Longint n, Longint k, Extended p) {
  RequireBinomiaal("Binomiaal", n, p, 3);
  return AlsKans(BinomiaalTerm(n, k, p).waarde);
}
