// A computation as the form leaves it: the method routine run on a main
// window's record, then the record taken as the window takes it.
#pragma once

#include "core/T_MainWindow.h"
#include "resources/ResourceIds.h"
#include "verdeling/Berekening.h"

struct Formulier {
  T_Meth Meth;
  T_Oper Oper;
  Longint n, Npop, k;
  Extended p;
  bool OptOnafh = true;
};

inline T_Berekening Berekend(const Formulier& F) {
  T_Berekening b;
  b.n = F.n;
  b.Npop = F.Npop;
  b.k = F.k;
  b.p = F.p;
  b.OptOnafh = F.OptOnafh;
  b.Oper = F.Oper;
  b.Meth = F.Meth;
  T_MainWindow w(nullptr, DLG_MAINWIN);
  NaarRecord(b, w);
  w.BerekenMet(F.Meth);
  return BerekeningVan(w);
}
