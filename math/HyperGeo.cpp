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

// (M over k) (Npop - M over n - k) / (Npop over n), in this order.
BerekendeTerm HyperGeoRecht(Longint Npop, Longint n, Longint M, Longint k) {
  const Extended c1 = BinomiaalCoefficient(M, k);
  const Longint d1 = CheckedSub(Npop, M);
  const Longint d2 = CheckedSub(n, k);
  const Extended c2 = BinomiaalCoefficient(d1, d2);
  const Extended v = c1 * c2;
  const Extended c3 = BinomiaalCoefficient(Npop, n);
  const Extended t = v / c3;
  // The numerator never exceeds the denominator beyond rounding.
  return {t, ext::isfinite(c3) && (t >= LDBL_MIN || v == 0)};
}

// The binomial term (a over b) x^b (1 - x)^(a - b) at x = n / Npop in
// saddle-point form, as exp(e) sqrt(f): adds to the exponent e and multiplies
// the square f of the factor in front.
void Cel(Longint a, Longint b, Longint n, Longint Npop, Extended& e, Extended& f) {
  if (a == 0) return;
  const Extended aa = a;
  e = e - Afwijking(b, aa * n / Npop) - Afwijking(a - b, aa * (Npop - n) / Npop);
  if (b == 0 || b == a) return;
  e = e + (StirlingFout(a) - StirlingFout(b) - StirlingFout(a - b));
  f = f * (aa / (TweePi * b * (a - b)));
}

// The binomial terms of k in M and of n - k in Npop - M divided by that of n
// in Npop, all at x = n / Npop: the powers of x cancel, the divisor sits at
// its mode, and no factor leaves the range. Needs 0 < n < Npop and k inside
// the support.
// The term is sqrt(f) exp(e).
void HyperGeoZadelVorm(Longint Npop, Longint n, Longint M, Longint k, Extended& e, Extended& f) {
  e = 0;
  f = 1;
  Cel(M, k, n, Npop, e, f);
  Cel(Npop - M, n - k, n, Npop, e, f);
  const Longint rest = Npop - n;
  e = e - (StirlingFout(Npop) - StirlingFout(n) - StirlingFout(rest));
  f = f * (TweePi * n * rest / Npop);
}

Extended HyperGeoZadelpunt(Longint Npop, Longint n, Longint M, Longint k) {
  Extended e, f;
  HyperGeoZadelVorm(Npop, n, M, k, e, f);
  return ext::sqrt(f) * Exp(e);
}

}  // namespace

Longint HyperGeoStappen(Longint Npop, Longint n, Longint M, Longint k) {
  return CoefficientStappen(M, k) + CoefficientStappen(Npop - M, n - k) +
         CoefficientStappen(Npop, n);
}

BerekendeTerm HyperGeoTerm(Longint Npop, Longint n, Longint M, Longint k, Longint maxStappen) {
  if (HyperGeoStappen(Npop, n, M, k) <= maxStappen) {
    const BerekendeTerm t = HyperGeoRecht(Npop, n, M, k);
    if (t.recht) return t;
  }
  // Outside lo..hi the term is 0; a support of one point has probability 1.
  const T_Drager d = HyperGeoDrager(Npop, n, M);
  if (k < d.lo || k > d.hi) return {0, false};
  if (d.lo == d.hi) return {1, false};
  return {HyperGeoZadelpunt(Npop, n, M, k), false};
}

Extended HyperGeoLogTerm(Longint Npop, Longint n, Longint M, Longint k) {
  const T_Drager d = HyperGeoDrager(Npop, n, M);
  if (k < d.lo || k > d.hi) return -INFINITY;
  if (d.lo == d.hi) return 0;
  Extended e, f;
  HyperGeoZadelVorm(Npop, n, M, k, e, f);
  return e + ext::log(f) / 2;
}

Extended HyperGeo(Longint Npop, Longint n, Longint M, Longint k) {
  RequireHyperGeo("HyperGeo", Npop, n, M);
  return AlsKans(HyperGeoTerm(Npop, n, M, k).waarde);
}
