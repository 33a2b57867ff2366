#include "grens/LeesGrensInvoer.h"

#include <cstring>

#include "core/KopieerRecord.h"
#include "form/FieldText.h"
#include "form/T_MainDlgBuf.h"
#include "platform/MessageCapture.h"

void KopieerFormulier(T_MainWindow& Hoofd, T_MainWindow& Kopie) {
  KopieerRecord(Hoofd, Kopie);
  // The buffer between two transfers holds nothing of its own.
  Hoofd.TransferData(tf_GetData);
  std::memcpy(Kopie.TransferBuffer, Hoofd.TransferBuffer, sizeof(T_MainDlgBuf));
}

std::string LeesGrensInvoer(T_MainWindow& Kopie, T_Onbekend Onbekend) {
  auto& buf = *static_cast<T_MainDlgBuf*>(Kopie.TransferBuffer);
  MessageCapture capture;
  if (Onbekend == T_Onbekend::k) {
    StoreText(buf.Str_k, "0");
    Kopie.DlgExport();
    return capture.Text();
  }
  // First k, p (and N) against the largest n, which only k's message can
  // come from; then the form with n = k, where N must be at least k.
  const std::string k(FieldText(buf.Str_k));
  const std::string npop(FieldText(buf.Str_Npop));
  StoreText(buf.Str_n, "99999");
  StoreText(buf.Str_Npop, "99999");
  if (!Kopie.DlgExport()) return capture.Text();
  StoreText(buf.Str_n, k);
  StoreText(buf.Str_Npop, npop);
  Kopie.DlgExport();
  return capture.Text();
}
