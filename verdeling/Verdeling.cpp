#include "verdeling/Verdeling.h"

#include <algorithm>

#include "methods/MethodeParameters.h"

T_Verdeling VerdelingVan(const T_Berekening& B, T_Meth Meth) {
  T_Verdeling v;
  T_Kansverdeling& model = v;
  switch (Meth) {
    case id_PoissonFormule:
    case id_PoissonNormaal: model = PoissonVerdeling(PoissonLambda(B.n, B.p)); break;
    case id_Hypergeometrisch:
      model = HyperGeoVerdeling(B.Npop, B.n, AantalMetEigenschap(B.Npop, B.p));
      break;
    default: model = BinomiaalVerdeling(B.n, B.p); break;
  }
  v.n = B.n;
  const T_Drager d = Drager(v);
  v.drager = {d.lo, std::min(d.hi, B.n)};
  return v;
}

Longint Top(const T_Verdeling& V) { return std::clamp(Modus(V), V.drager.lo, V.drager.hi); }
