#include "core/Berekening.h"

#include "core/T_MainWindow.h"

T_Berekening BerekeningVan(const T_MainWindow& W) {
  T_Berekening b;
  b.n = W.n;
  b.Npop = W.Npop;
  b.k = W.k;
  b.p = W.p;
  b.kans = W.kans;
  b.OptOnafh = W.OptOnafh;
  b.Oper = W.Oper;
  b.Meth = W.Meth;
  // The form reads N for dependent draws and for the hypergeometric method.
  b.NGelezen = !W.OptOnafh || W.Meth == id_Hypergeometrisch;
  return b;
}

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
