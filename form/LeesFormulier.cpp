/*
 * Runs the reading as a chain on one T_Gelezen: choices first, then the numbers, leaving at the
 * first refusal.
 */
#include "form/LeesFormulier.h"

#include "form/DlgLimits.h"
#include "form/FieldText.h"
#include "form/T_MainDlgBuf.h"
#include "resources/ResourceIds.h"

bool LeestN(bool OptOnafh, T_Meth Meth) { return !OptOnafh || Meth == id_Hypergeometrisch; }

T_Gelezen LeesFormulier(const T_MainDlgBuf& Buf, const T_Berekening& Voor) {
  T_Gelezen g = LeesKeuzes(Buf, Voor);
  T_Berekening& r = g.Record;
  if (!LeesLong(g, id_n, FieldText(Buf.Str_n), r.n, C_Min_n, C_Max_n)) return g;
  // The accepted n is the upper bound here: with n = 20, k = 21 is refused.
  if (!LeesLong(g, id_k, FieldText(Buf.Str_k), r.k, C_Min_k, r.n)) return g;
  if (!LeesReal(g, id_p, FieldText(Buf.Str_p), r.p, C_Min_p, C_Max_p)) return g;
  if (r.NGelezen) LeesLong(g, id_Npop, FieldText(Buf.Str_Npop), r.Npop, r.n, C_Max_Npop);
  return g;
}
