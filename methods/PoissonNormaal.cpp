/*
 * Sets Meth, then approximates the Poisson probability by a normal one.
 */
#include "core/T_MainWindow.h"
#include "methods/KansMet.h"

void T_MainWindow::PoissonNormaal() {
  Meth = id_PoissonNormaal;
  kans = KansMet(Meth, n, Npop, k, p, Oper);
}
