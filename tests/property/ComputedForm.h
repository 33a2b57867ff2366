// What must hold of the main window after a successful "Bereken kans":
// the record lies in range, P is finite (and a probability for the exact
// methods), and the transfer buffer shows the record in the form's texts
// with exactly one radio button of each group checked. Shared by the
// property test and the fuzz target of the compute command.
#pragma once

#include <cmath>
#include <string>

#include "core/T_MainWindow.h"
#include "form/FieldText.h"
#include "form/FormText.h"
#include "form/T_MainDlgBuf.h"

inline bool IsExactMethod(T_Meth Meth) {
  return Meth == id_BinomiaalFormule || Meth == id_PoissonFormule || Meth == id_Hypergeometrisch;
}

// The radio button checked in a group, or 0 unless exactly one is.
template <int First>
int CheckedButton(const T_CheckWords<First>& Words) {
  int checked = 0, count = 0;
  for (int i = First; i < First + 5; ++i)
    if (Words[i] != bf_Unchecked) {
      checked = i;
      count += Words[i] == bf_Checked ? 1 : 2;
    }
  return count == 1 ? checked : 0;
}

// The first property that the window breaks, or an empty text.
inline std::string ComputedFormFault(const T_MainWindow& w) {
  const T_MainDlgBuf& buf = w.DlgBuf();
  if (!std::isfinite(w.kans)) return "P is not finite";
  if (IsExactMethod(w.Meth) && (w.kans < -1e-15L || w.kans > 1 + 1e-15L))
    return "P of an exact method outside [0, 1]";
  if (w.Meth < id_BinomiaalFormule || w.Meth > id_Hypergeometrisch) return "no method used";
  if (CheckedButton(buf.Opt_Meth) != w.Meth) return "method buttons do not show the method used";
  if (CheckedButton(buf.Opt_Oper) != w.Oper) return "relation buttons do not show the relation";
  if (buf.Opt_Onafh != (w.OptOnafh ? bf_Checked : bf_Unchecked) ||
      buf.Opt_Zoek != (w.OptZoek ? bf_Checked : bf_Unchecked))
    return "check boxes do not show the options";

  const std::string_view shown = FieldText(buf.Str_kans);
  if (shown.size() != 7) return "P is not shown in 7 characters";
  // Against RealToText itself, not the form's quick rounding of it.
  if (shown != RealToText(w.kans, C_MaxRealStr, C_RealDecimals, C_MaxRealStr))
    return "P shown is not kans";
  if (FieldText(buf.Str_n) != FormLongText(w.n) || FieldText(buf.Str_k) != FormLongText(w.k) ||
      FieldText(buf.Str_Npop) != FormLongText(w.Npop) ||
      FieldText(buf.Str_p) != RealToText(w.p, C_MaxRealStr, C_RealDecimals, C_MaxRealStr))
    return "inputs are not shown in their canonical texts";
  return {};
}
