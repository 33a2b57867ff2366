/*
 * Turns a method code and a relation into one probability, using nothing but its arguments. The
 * two normal methods reduce to a mean and a deviation for NormaalRelatie; the other three hand
 * KansVoorRelatie a range sum and a single term as lambdas.
 */
#include "methods/KansMet.h"

#include "base/ProgrammingError.h"
#include "math/KVTMath.h"
#include "methods/MethodeParameters.h"
#include "methods/NormaalRelatie.h"
#include "methods/Relatie.h"

Extended KansMet(T_Meth Meth, Longint n, Longint Npop, Longint k, Extended p, T_Oper Oper) {
  switch (Meth) {
    case id_BinomiaalFormule:
      return KansVoorRelatie(
          Oper, k, n, [n, p](Longint lo, Longint hi) { return BinomiaalCumulatief(n, lo, hi, p); },
          [n, p](Longint x) { return Binomiaal(n, x, p); });
    case id_BinomiaalNormaal: {
      // mean n p, standard deviation sqrt(n p (1 - p))
      const T_MuSigma m = BinomiaalMuSigma(n, p);
      // NormaalRelatie takes sigma before mu, the reverse of the field order in T_MuSigma; both
      // are Extended, so a swap would still compile.
      return NormaalRelatie(Oper, k, m.sigma, m.mu);
    }
    case id_PoissonFormule: {
      // lambda = n p; the upper sums end at n, the largest count a sample holds
      const Extended lambda = PoissonLambda(n, p);
      return KansVoorRelatie(
          Oper, k, n,
          [lambda](Longint lo, Longint hi) { return PoissonCumulatief(lambda, lo, hi); },
          [lambda](Longint x) { return Poisson(lambda, x); });
    }
    case id_PoissonNormaal: {
      // mean lambda, standard deviation sqrt(lambda)
      const T_MuSigma m = PoissonMuSigma(n, p);
      return NormaalRelatie(Oper, k, m.sigma, m.mu);
    }
    case id_Hypergeometrisch: {
      // M has to be a whole count: Npop = 50 and p = 0.25 give 12.5, which rounds to the even 12.
      const Longint M = AantalMetEigenschap(Npop, p);
      return KansVoorRelatie(
          Oper, k, n,
          [Npop, n, M](Longint lo, Longint hi) { return HyperGeoCumulatief(Npop, n, M, lo, hi); },
          [Npop, n, M](Longint x) { return HyperGeo(Npop, n, M, x); });
    }
  }
  ProgrammingError("onbekende methode", Meth);
}
