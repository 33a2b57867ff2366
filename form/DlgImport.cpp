#include "core/T_MainWindow.h"
#include "form/FieldText.h"
#include "form/FormText.h"
#include "form/SetCheck.h"
#include "form/T_MainDlgBuf.h"

// Writes the whole record into the transfer buffer, then the buffer into
// the controls: the numbers in their canonical texts, P with five decimals,
// every check box and radio button set on or off.
void T_MainWindow::DlgImport() {
  T_MainDlgBuf& buf = DlgBuf();
  StoreText(buf.Str_n, FormLongText(n));
  StoreText(buf.Str_k, FormLongText(k));
  StoreText(buf.Str_Npop, FormLongText(Npop));
  StoreText(buf.Str_p, FormRealText(p));
  StoreText(buf.Str_kans, FormRealText(kans));
  buf.Opt_Onafh = SetCheck(OptOnafh);
  buf.Opt_Zoek = SetCheck(OptZoek);
  buf.Opt_Oper.Select(Oper);
  buf.Opt_Meth.Select(Meth);
  TransferData(tf_SetData);
}
