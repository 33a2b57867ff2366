#include "grens/LeesGrensInvoer.h"

#include "core/Berekening.h"
#include "form/DlgLimits.h"
#include "form/FieldText.h"
#include "form/FormText.h"
#include "form/T_MainDlgBuf.h"
#include "platform/MessageBox.h"

void KopieerFormulier(T_MainWindow& Hoofd, T_MainWindow& Kopie) {
  NaarRecord(BerekeningVan(Hoofd), Kopie);
  Kopie.OptZoek = Hoofd.OptZoek;
  // The buffer between two transfers holds nothing of its own.
  Hoofd.TransferData(tf_GetData);
  Kopie.DlgBuf() = Hoofd.DlgBuf();
}

std::string LeesGrensInvoer(T_MainWindow& Kopie, T_Onbekend Onbekend) {
  T_MainDlgBuf& buf = Kopie.DlgBuf();
  TMessageBoxCapture capture;
  const auto melding = [&capture] {
    return capture.Shown.empty() ? std::string() : capture.Shown.front().Text;
  };
  if (Onbekend == T_Onbekend::k) {
    StoreText(buf.Str_k, "0");
    Kopie.DlgExport();
    return melding();
  }
  // First k, p (and N) against the largest n, which only k's message can
  // come from; then the form with n = k, where N must be at least k.
  const std::string k(FieldText(buf.Str_k));
  const std::string npop(FieldText(buf.Str_Npop));
  StoreText(buf.Str_n, FormLongText(C_Max_n));
  StoreText(buf.Str_Npop, FormLongText(C_Max_n));
  if (!Kopie.DlgExport()) return melding();
  StoreText(buf.Str_n, k);
  StoreText(buf.Str_Npop, npop);
  Kopie.DlgExport();
  return melding();
}
