/*
 * Sets Meth before the call, because KansMet selects on it.
 */
#include "core/T_MainWindow.h"
#include "methods/KansMet.h"

void T_MainWindow::PoissonFormule() {
  Meth = id_PoissonFormule;
  kans = KansMet(Meth, n, Npop, k, p, Oper);
}
