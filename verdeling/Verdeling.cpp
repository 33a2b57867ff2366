#include "verdeling/Verdeling.h"

#include <cmath>

#include "base/ExtendedMath.h"
#include "math/KVTMath.h"
#include "math/Termen.h"
#include "methods/MethodeParameters.h"

T_Verdeling VerdelingVan(const T_Berekening& B, T_Meth Meth) {
  T_Verdeling v;
  v.n = B.n;
  v.drager = {0, B.n};
  switch (Meth) {
    case id_PoissonFormule:
    case id_PoissonNormaal:
      v.soort = T_Soort::Poisson;
      v.lambda = PoissonLambda(B.n, B.p);
      break;
    case id_Hypergeometrisch: {
      v.soort = T_Soort::HyperGeo;
      v.Npop = B.Npop;
      v.M = AantalMetEigenschap(B.Npop, B.p);
      const Drager d = HyperGeoDrager(v.Npop, v.n, v.M);
      v.drager = {d.lo, d.hi};
      break;
    }
    default:
      v.soort = T_Soort::Binomiaal;
      v.p = B.p;
      break;
  }
  return v;
}

Extended Cumulatief(const T_Verdeling& V, Longint lo, Longint hi) {
  if (lo > hi) return 0;
  switch (V.soort) {
    case T_Soort::Poisson: return PoissonCumulatief(V.lambda, lo, hi);
    case T_Soort::HyperGeo: return HyperGeoCumulatief(V.Npop, V.n, V.M, lo, hi);
    default: return BinomiaalCumulatief(V.n, lo, hi, V.p);
  }
}

Longint Top(const T_Verdeling& V) {
  Extended t = 0;
  switch (V.soort) {
    case T_Soort::Poisson: t = ext::floor(V.lambda); break;
    case T_Soort::HyperGeo:
      t = ext::floor((Extended(V.n) + 1) * (Extended(V.M) + 1) / (Extended(V.Npop) + 2));
      break;
    default: t = ext::floor((Extended(V.n) + 1) * V.p); break;
  }
  if (!(t >= V.drager.lo)) return V.drager.lo;
  if (t >= V.drager.hi) return V.drager.hi;
  return static_cast<Longint>(t);
}
