// The form's values for "Grens zoeken", validated as "Bereken kans"
// validates them, on a copy: the main window's record stays as it is.
#pragma once

#include <string>

#include "core/T_MainWindow.h"
#include "form/LeesFormulier.h"
#include "grens/GrensVraag.h"

// Copies the main window's record and the texts and check states of its
// controls into Kopie (a window object without a window).
void KopieerFormulier(T_MainWindow& Hoofd, T_MainWindow& Kopie);

// Reads Buf as "Bereken kans" does, leaving the unknown out: for k, the
// record gets k = 0; for n, the k text is read in n's range 0..99999 (k's
// message), the record gets n = k and N is read from k on.
T_Gelezen LeesGrensInvoer(const T_MainDlgBuf& Buf, const T_Berekening& Voor, T_Onbekend Onbekend);

// The same on Kopie's transfer buffer, into its record. Returns the message
// of the first bad field, or empty when all are valid.
std::string LeesGrensInvoer(T_MainWindow& Kopie, T_Onbekend Onbekend);
