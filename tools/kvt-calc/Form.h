// One computation on the main form without a window: the texts and check
// states go into a fresh main window's transfer buffer as if typed and
// clicked; the form is read by LeesFormulier and, when valid, computed as
// "Bereken kans" computes it.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "base/KVTTypes.h"
#include "core/Berekening.h"
#include "core/T_Codes.h"
#include "form/FillDlgBuf.h"

struct FormResult {
  bool Ok = false;
  std::string Message;   // the validation message when not Ok
  std::string Str_kans;  // P as the form shows it
  Extended kans = 0;
  T_Meth Meth = 0;          // the method used
  T_Berekening Berekening;  // the record after the computation
};

// A text longer than its field takes (or holding a null character) cannot
// be typed: it counts as a bad text of that field where the form reads the
// field, and as nothing where it does not (N when drawing is independent
// and the method is not the hypergeometric one), like any other text
// there. The first bad field in the order n, k, p, N gives the message.
FormResult RunForm(const FormInput& Input);
