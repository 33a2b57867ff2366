#include "app/LeesToetsFormulier.h"

#include "core/KiesMethode.h"
#include "core/T_MainWindow.h"
#include "grens/LeesGrensInvoer.h"
#include "resources/ResourceIds.h"

std::optional<T_Berekening> LeesToetsFormulier(T_MainWindow& Hoofd, HWND) {
  T_MainWindow kopie(nullptr, DLG_MAINWIN);
  KopieerFormulier(Hoofd, kopie);
  if (!kopie.DlgExport()) return std::nullopt;
  T_Berekening b = BerekeningVan(kopie);
  if (kopie.OptZoek) b.Meth = KiesMethode(b.OptOnafh, b.n, b.Npop, b.p).Meth;
  return b;
}
