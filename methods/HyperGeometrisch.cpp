/*
 * Sets Meth, then fills kans; here KansMet also uses Npop.
 */
#include "core/T_MainWindow.h"
#include "methods/KansMet.h"

void T_MainWindow::HyperGeometrisch() {
  Meth = id_Hypergeometrisch;
  kans = KansMet(Meth, n, Npop, k, p, Oper);
}
