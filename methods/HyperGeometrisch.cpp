#include "core/T_MainWindow.h"
#include "math/KVTMath.h"
#include "methods/MethodeParameters.h"
#include "methods/Relatie.h"

void T_MainWindow::HyperGeometrisch() {
  Meth = id_Hypergeometrisch;
  const Longint M = AantalMetEigenschap(Npop, p);
  kans = KansVoorRelatie(
      Oper, k, n,
      [this, M](Longint lo, Longint hi) { return HyperGeoCumulatief(Npop, n, M, lo, hi); },
      [this, M](Longint x) { return HyperGeo(Npop, n, M, x); });
}
