/*
 * Sets Meth first, because KansMet selects the exact binomial from it.
 */
#include "core/T_MainWindow.h"
#include "methods/KansMet.h"

void T_MainWindow::BinomiaalFormule() {
  Meth = id_BinomiaalFormule;
  kans = KansMet(Meth, n, Npop, k, p, Oper);
}
