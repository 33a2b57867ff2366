#include "core/T_MainWindow.h"
#include "form/FieldText.h"
#include "form/KansTekst.h"
#include "form/NumberText.h"
#include "form/SetCheck.h"
#include "form/T_MainDlgBuf.h"

// Writes the whole record into the transfer buffer, then the buffer into
// the controls: the numbers in their canonical texts, P with five decimals,
// every check box and radio button set on or off.
void T_MainWindow::DlgImport() {
  T_MainDlgBuf& buf = DlgBuf();
  StoreText(buf.Str_n, LongToText(n, C_MaxLongStr));
  StoreText(buf.Str_k, LongToText(k, C_MaxLongStr));
  StoreText(buf.Str_Npop, LongToText(Npop, C_MaxLongStr));
  StoreText(buf.Str_p, RealToText(p, 7, 5, C_MaxRealStr));
  StoreText(buf.Str_kans, KansTekst(kans));
  buf.Opt_Onafh = SetCheck(OptOnafh);
  buf.Opt_Zoek = SetCheck(OptZoek);
  buf.Opt_Oper.Select(Oper);
  buf.Opt_Meth.Select(Meth);
  TransferData(tf_SetData);
}
