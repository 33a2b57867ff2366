/*
 * Builds checked descriptions of three distributions and answers questions about them. The makers
 * check the parameters, set soort and fill in the fields that kind needs; the functions after them
 * switch on soort and pass those fields to the matching formula. A soort that matches no case ends
 * in ProgrammingError.
 */
#include <cmath>

#include "base/ExtendedMath.h"
#include "base/ProgrammingError.h"
#include "math/KVTMath.h"
#include "math/Termen.h"

// A distribution outside the library's domain is a programming error, not
// bad input: the callers check the form before they get here.
T_Kansverdeling BinomiaalVerdeling(Longint n, Extended p) {
  // Written as a negated test so that a NaN p, which fails both comparisons, is refused too.
  if (!(p >= 0 && p <= 1)) ProgrammingError("binomiale verdeling: p buiten 0..1", n);
  if (n < 0) ProgrammingError("binomiale verdeling: n < 0", n);
  T_Kansverdeling v;
  v.soort = T_Soort::Binomiaal;
  v.n = n;
  v.p = p;
  return v;
}

T_Kansverdeling PoissonVerdeling(Extended lambda) {
  if (!(lambda >= 0 && ext::isfinite(lambda)))
    ProgrammingError("poissonverdeling: lambda niet eindig en >= 0", 0);
  T_Kansverdeling v;
  v.soort = T_Soort::Poisson;
  v.lambda = lambda;
  return v;
}

T_Kansverdeling HyperGeoVerdeling(Longint Npop, Longint n, Longint M) {
  // Passing this test also means Npop >= 0.
  if (n < 0 || n > Npop) ProgrammingError("hypergeometrische verdeling: n buiten 0..N", n);
  if (M < 0 || M > Npop) ProgrammingError("hypergeometrische verdeling: M buiten 0..N", M);
  T_Kansverdeling v;
  v.soort = T_Soort::HyperGeo;
  v.n = n;
  v.Npop = Npop;
  v.M = M;
  return v;
}

T_Drager Drager(const T_Kansverdeling& V) {
  switch (V.soort) {
    case T_Soort::Binomiaal: return {0, V.n};
    // The support has no upper end; MaxLongint stands in for it.
    case T_Soort::Poisson: return {0, MaxLongint};
    // With Npop = 10, n = 7 and M = 5 only 5 are unmarked, so the support is 2..5.
    case T_Soort::HyperGeo: return HyperGeoDrager(V.Npop, V.n, V.M);
  }
  ProgrammingError("onbekende verdeling", static_cast<long>(V.soort));
}

Longint Modus(const T_Kansverdeling& V) {
  switch (V.soort) {
    // The floor of (n + 1) p: at n = 9, p = 0.5 counts 4 and 5 tie and 5 is returned.
    case T_Soort::Binomiaal: return BinomiaalModus(V.n, V.p);
    case T_Soort::Poisson: return PoissonModus(V.lambda);
    case T_Soort::HyperGeo: return HyperGeoModus(V.Npop, V.n, V.M);
  }
  ProgrammingError("onbekende verdeling", static_cast<long>(V.soort));
}

Extended Term(const T_Kansverdeling& V, Longint i) {
  switch (V.soort) {
    case T_Soort::Binomiaal: return Binomiaal(V.n, i, V.p);
    case T_Soort::Poisson: return Poisson(V.lambda, i);
    case T_Soort::HyperGeo: return HyperGeo(V.Npop, V.n, V.M, i);
  }
  ProgrammingError("onbekende verdeling", static_cast<long>(V.soort));
}

Extended Cumulatief(const T_Kansverdeling& V, Longint lo, Longint hi) {
  switch (V.soort) {
    case T_Soort::Binomiaal: return BinomiaalCumulatief(V.n, lo, hi, V.p);
    case T_Soort::Poisson: return PoissonCumulatief(V.lambda, lo, hi);
    case T_Soort::HyperGeo: return HyperGeoCumulatief(V.Npop, V.n, V.M, lo, hi);
  }
  ProgrammingError("onbekende verdeling", static_cast<long>(V.soort));
}
