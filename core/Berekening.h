// The calculation record's values but OptZoek: as the form reads them
// (LeesFormulier), and after a successful "Bereken kans" the computation
// that the "Verdeling" window shows, with the method actually used.
#pragma once

#include "base/KVTTypes.h"
#include "core/T_Codes.h"

class T_MainWindow;

struct T_Berekening {
  Longint n = 0;
  Longint Npop = 0;
  Longint k = 0;
  Extended p = 0;
  Extended kans = 0;  // P as the method gave it
  bool OptOnafh = C_DflOptOnafh;
  T_Oper Oper = C_DflOper;
  T_Meth Meth = C_DflMeth;  // the method used
  // The form read and validated N: drawing is dependent or the
  // hypergeometric method was selected (whichever method "Zoek methode"
  // then took). Without it the hypergeometric method cannot be run.
  bool NGelezen = false;
};

// The record of the main window, OptZoek left out.
T_Berekening BerekeningVan(const T_MainWindow& W);

// Writes the values into the record of W, kans and NGelezen included.
void NaarRecord(const T_Berekening& B, T_MainWindow& W);
