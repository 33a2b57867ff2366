// A computation as the form leaves it: the method routine run on a main
// window's record, then the record taken as the window takes it.
#pragma once

#include "core/Berekening.h"
#include "core/T_MainWindow.h"
#include "form/LeesFormulier.h"
#include "resources/ResourceIds.h"

struct Formulier {
  T_Meth Meth;
  T_Oper Oper;
  Longint n, Npop, k;
  Extended p;
  bool OptOnafh = true;
};

// One row of a table of cases: what it shows, and the form.
struct FormulierCase {
  const char* what;
  Formulier f;
};

inline T_Berekening Berekend(const Formulier& F) {
  const T_Berekening b{.n = F.n,
                       .Npop = F.Npop,
                       .k = F.k,
                       .p = F.p,
                       .OptOnafh = F.OptOnafh,
                       .Oper = F.Oper,
                       .Meth = F.Meth,
                       .NGelezen = LeestN(F.OptOnafh, F.Meth)};
  T_MainWindow w(nullptr, DLG_MAINWIN);
  NaarRecord(b, w);
  w.BerekenMet(F.Meth);
  return BerekeningVan(w);
}
