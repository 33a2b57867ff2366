#include "verdeling/NaarRecord.h"

#include "core/T_MainWindow.h"

void NaarRecord(const T_Berekening& B, T_MainWindow& W) {
  W.n = B.n;
  W.Npop = B.Npop;
  W.k = B.k;
  W.p = B.p;
  W.kans = B.kans;
  W.OptOnafh = B.OptOnafh;
  W.Oper = B.Oper;
  W.Meth = B.Meth;
}
