// Reading the main form: the transfer buffer into the calculation record,
// converted and validated, without showing anything. DlgExport shows the
// message; "Grens zoeken" and kvt-calc read the form through this too.
#pragma once

#include <string_view>

#include "base/KVTTypes.h"
#include "core/Berekening.h"
#include "core/T_Codes.h"

struct T_MainDlgBuf;
class T_MainWindow;

// One reading of the form.
struct T_Gelezen {
  // The record as the reading leaves it: the options and selections taken
  // over, then each number accepted before the first bad one; kans as it
  // was. Record.NGelezen: N is among the fields read (see LeestN).
  T_Berekening Record;
  bool OptZoek = C_DflOptZoek;
  const char* Melding = nullptr;  // the first bad field's message, or none
  int Veld = 0;                   // that field's control id (id_n, ...), 0 when none
  bool Geldig() const { return Melding == nullptr; }
};

// Whether the form reads N: for dependent drawing, and for the
// hypergeometric method as selected on the form, also when "Zoek methode"
// then takes another one.
bool LeestN(bool OptOnafh, T_Meth Meth);

// Reads Buf as "Bereken kans" does. Voor is the record before the reading
// (BerekeningVan the window): what a failed reading keeps. The options and selections are taken
// over first; then n (0..99999), k (0..n), p (0..1) and, where N is read, N (n..MaxLongint) in that
// order, each stored once accepted. The first bad one ends the reading.
T_Gelezen LeesFormulier(const T_MainDlgBuf& Buf, const T_Berekening& Voor);

// The steps of LeesFormulier, for a reading that leaves a field out.
// LeesKeuzes takes over the options and selections and decides NGelezen;
// LeesLong and LeesReal convert Text and store it in Value when it lies in
// Min..Max, and otherwise give G the message of field Veld and keep Value.
T_Gelezen LeesKeuzes(const T_MainDlgBuf& Buf, const T_Berekening& Voor);
bool LeesLong(T_Gelezen& G, int Veld, std::string_view Text, Longint& Value, Longint Min,
              Longint Max);
bool LeesReal(T_Gelezen& G, int Veld, std::string_view Text, Extended& Value, Extended Min,
              Extended Max);

// Stores the reading in W's record, OptZoek and NGelezen included.
void BewaarGelezen(const T_Gelezen& G, T_MainWindow& W);
