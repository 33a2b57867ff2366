/*
 * Sets Meth, then stores the continuity-corrected normal approximation in kans.
 */
#include "core/T_MainWindow.h"
#include "methods/KansMet.h"

void T_MainWindow::BinomiaalNormaal() {
  Meth = id_BinomiaalNormaal;
  kans = KansMet(Meth, n, Npop, k, p, Oper);
}
