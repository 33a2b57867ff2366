/*
 * Splits the counts into the chance of a..b, of fewer than a and of more than b, by the method in
 * B.Meth. The formula methods sum each part separately; the normal approximations derive all three
 * from two values of the distribution function.
 */
#include "methods/BereikKans.h"

#include "base/Checked.h"
#include "base/ProgrammingError.h"
#include "math/KVTMath.h"
#include "methods/MethodeParameters.h"

namespace {

// The range and its tails from a distribution's range sum Som(lo, hi).
template <class TSom>
T_BereikKansen Opgeteld(Longint n, Longint a, Longint b, TSom Som) {
  // At a = 0 the lower tail is the empty range Som(0, -1), at b = n the upper one is Som(n + 1,
  // n).
  return {Som(a, b), Som(0, CheckedSub(a, 1)), Som(CheckedAdd(b, 1), n)};
}

T_BereikKansen Geintegreerd(const T_MuSigma& m, Longint a, Longint b) {
  const Extended tot = Normaal(BereikBoven(b), m.sigma, m.mu);
  const Extended van = Normaal(BereikOnder(a), m.sigma, m.mu);
  return {tot - van, van, 1.0L - tot};
}

}  // namespace

T_BereikKansen BereikKansen(const T_Berekening& B, Longint a, Longint b) {
  if (!(0 <= a && a <= b && b <= B.n)) ProgrammingError("bereik buiten 0..n", a);
  const Longint n = B.n;
  switch (B.Meth) {
    case id_BinomiaalFormule:
      return Opgeteld(
          n, a, b, [&B](Longint lo, Longint hi) { return BinomiaalCumulatief(B.n, lo, hi, B.p); });
    case id_BinomiaalNormaal: return Geintegreerd(BinomiaalMuSigma(n, B.p), a, b);
    case id_PoissonFormule: {
      const Extended lambda = PoissonLambda(n, B.p);
      // The upper tail stops at n, so Poisson mass beyond n falls in none of the three parts.
      return Opgeteld(
          n, a, b, [lambda](Longint lo, Longint hi) { return PoissonCumulatief(lambda, lo, hi); });
    }
    case id_PoissonNormaal: return Geintegreerd(PoissonMuSigma(n, B.p), a, b);
    case id_Hypergeometrisch: {
      const Longint M = AantalMetEigenschap(B.Npop, B.p);
      return Opgeteld(n, a, b, [&B, M](Longint lo, Longint hi) {
        return HyperGeoCumulatief(B.Npop, B.n, M, lo, hi);
      });
    }
  }
  ProgrammingError("onbekende methode", B.Meth);
}
