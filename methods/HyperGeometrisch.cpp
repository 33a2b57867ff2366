#include <cmath>

#include "base/Checked.h"
#include "core/T_MainWindow.h"
#include "math/KVTMath.h"
#include "methods/Relatie.h"

namespace {

// Npop p rounded to the nearest integer, a tie to the even one.
Longint AantalMetEigenschap(Longint Npop, Extended p) {
  const Extended product = Extended(Npop) * p;
  const Extended rounded = std::nearbyint(product);  // rounding mode: to nearest, ties to even
  if (!(rounded >= 0 && rounded <= Extended(MaxLongint))) IntegerOverflow();
  return static_cast<Longint>(rounded);
}

}  // namespace

void T_MainWindow::HyperGeometrisch() {
  Meth = id_Hypergeometrisch;
  const Longint M = AantalMetEigenschap(Npop, p);
  kans = KansVoorRelatie(
      Oper, k, n,
      [this, M](Longint lo, Longint hi) { return HyperGeoCumulatief(Npop, n, M, lo, hi); },
      [this, M](Longint x) { return HyperGeo(Npop, n, M, x); });
}
