#include "core/T_MainWindow.h"

void T_MainWindow::MathInit() {
  k = 0;
  n = 0;
  Npop = 0;
  p = 0.0L;
  kans = 0.0L;
  OptOnafh = C_DflOptOnafh;
  OptZoek = C_DflOptZoek;
  Oper = C_DflOper;
  Meth = C_DflMeth;
}

// The record holds nothing to release.
void T_MainWindow::MathTerm() {}
