#include "grens/LeesGrensInvoer.h"

#include "core/Berekening.h"
#include "form/DlgLimits.h"
#include "form/FieldText.h"
#include "form/LeesFormulier.h"
#include "form/T_MainDlgBuf.h"
#include "resources/ResourceIds.h"

void KopieerFormulier(T_MainWindow& Hoofd, T_MainWindow& Kopie) {
  NaarRecord(BerekeningVan(Hoofd), Kopie);
  Kopie.OptZoek = Hoofd.OptZoek;
  // The buffer between two transfers holds nothing of its own.
  Hoofd.TransferData(tf_GetData);
  Kopie.DlgBuf() = Hoofd.DlgBuf();
}

// The fields in the form's order, the unknown left out. The unknown is set
// to the first value the search tries, at which the other fields are valid
// as "Bereken kans" validates them: k = 0 for unknown k; for unknown n,
// k must lie in n's range and N (where read) must be at least n = k.
T_Gelezen LeesGrensInvoer(const T_MainDlgBuf& Buf, const T_Berekening& Voor, T_Onbekend Onbekend) {
  T_Gelezen g = LeesKeuzes(Buf, Voor);
  T_Berekening& r = g.Record;
  if (Onbekend == T_Onbekend::k) {
    if (!LeesLong(g, id_n, FieldText(Buf.Str_n), r.n, C_Min_n, C_Max_n)) return g;
    r.k = C_Min_k;
  } else {
    if (!LeesLong(g, id_k, FieldText(Buf.Str_k), r.k, C_Min_k, C_Max_n)) return g;
  }
  if (!LeesReal(g, id_p, FieldText(Buf.Str_p), r.p, C_Min_p, C_Max_p)) return g;
  if (Onbekend == T_Onbekend::n) r.n = r.k;
  if (r.NGelezen) LeesLong(g, id_Npop, FieldText(Buf.Str_Npop), r.Npop, r.n, C_Max_Npop);
  return g;
}

std::string LeesGrensInvoer(T_MainWindow& Kopie, T_Onbekend Onbekend) {
  const T_Gelezen g = LeesGrensInvoer(Kopie.DlgBuf(), BerekeningVan(Kopie), Onbekend);
  BewaarGelezen(g, Kopie);
  return g.Geldig() ? std::string() : std::string(g.Melding);
}
