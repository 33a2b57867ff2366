#include <cfloat>
#include <cmath>

#include "base/Checked.h"
#include "math/KVTMath.h"
#include "math/KVTMathInternal.h"
#include "math/Termen.h"
#include "math/Zadelpunt.h"

namespace {

// (n over k) p^k (1 - p)^(n - k), multiplied in this order.
Term BinomiaalRecht(Longint n, Longint k, Extended p) {
  const Extended c = BinomiaalCoefficient(n, k);
  const Extended u = Macht(p, k);
  const Extended v = c * u;
  const Extended q = 1 - p;
  const Longint e = CheckedSub(n, k);
  const Extended w = Macht(q, e);
  const Extended b = v * w;
  // Powers of a base in 0..1 fall monotonically, so a normal end value means
  // no intermediate value lost precision; exact zeros come from p = 0 or 1.
  const bool zeker = p == 0 || q == 0;
  auto goed = [zeker](Extended x) { return x >= LDBL_MIN || (x == 0 && zeker); };
  return {b, std::isfinite(c) && goed(u) && goed(w) && goed(b)};
}

// Saddle-point form: sqrt(n / (2 pi k (n - k))) times
// exp(StirlingFout(n) - StirlingFout(k) - StirlingFout(n - k)
//     - Afwijking(k, np) - Afwijking(n - k, nq)).
Extended BinomiaalZadelpunt(Longint n, Longint k, Extended p) {
  if (p == 0) return k == 0 ? 1 : 0;
  if (p == 1) return k == n ? 1 : 0;
  const Extended nn = n;
  if (k == 0) return std::exp(nn * std::log1p(-p));
  if (k == n) return std::exp(nn * std::log(p));
  const Longint nk = n - k;
  const Extended np = nn * p;
  const Extended nq = nn * (1 - p);
  const Extended e = StirlingFout(n) - StirlingFout(k) - StirlingFout(nk) -
                     Afwijking(k, np) - Afwijking(nk, nq);
  return std::sqrt(nn / (TweePi * k * nk)) * std::exp(e);
}

}  // namespace

Term BinomiaalTerm(Longint n, Longint k, Extended p) {
  if (k < 0 || k > n) return {0, true};
  if (CoefficientStappen(n, k) <= MaxRechteStappen) {
    const Term t = BinomiaalRecht(n, k, p);
    if (t.recht) return t;
  }
  return {BinomiaalZadelpunt(n, k, p), false};
}

Extended Binomiaal(Longint n, Longint k, Extended p) {
  return AlsKans(BinomiaalTerm(n, k, p).waarde);
}
