#include "toets/ToetsInhoud.h"

std::array<T_ToetsMethode, 5> ToetsPerMethode(const T_Berekening& B, const T_ToetsVraag& V) {
  T_ToetsVraag zonderSteekproef = V;
  zonderSteekproef.vermogen.reset();
  std::array<T_ToetsMethode, 5> rijen;
  for (std::size_t i = 0; i < rijen.size(); ++i) {
    T_ToetsMethode& r = rijen[i];
    r.Meth = T_Meth(id_BinomiaalFormule + i);
    r.gebruikt = r.Meth == B.Meth;
    if (r.Meth == id_Hypergeometrisch && !B.NGelezen) {
      r.beschikbaar = false;
      r.reden = "zonder N: bij onafhankelijk trekken leest het formulier de populatie niet";
      continue;
    }
    T_Model M = ModelVan(B);
    M.Meth = r.Meth;
    r.uitkomst = Toets(M, B.k, zonderSteekproef, NMaxVan(B));
  }
  return rijen;
}
