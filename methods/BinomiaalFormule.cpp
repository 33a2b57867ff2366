#include "core/T_MainWindow.h"
#include "math/KVTMath.h"
#include "methods/Relatie.h"

void T_MainWindow::BinomiaalFormule() {
  Meth = id_BinomiaalFormule;
  kans = KansVoorRelatie(
      Oper, k, n, [this](Longint lo, Longint hi) { return BinomiaalCumulatief(n, lo, hi, p); },
      [this](Longint x) { return Binomiaal(n, x, p); });
}
