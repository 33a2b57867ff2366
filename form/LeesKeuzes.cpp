#include "form/LeesFormulier.h"
#include "form/T_MainDlgBuf.h"

// The options and selections, whatever the numbers hold.
T_Gelezen LeesKeuzes(const T_MainDlgBuf& Buf, const T_Invoer& Voor) {
  T_Gelezen g;
  g.Invoer = Voor;
  g.Invoer.OptOnafh = Buf.Opt_Onafh == bf_Checked;
  g.Invoer.OptZoek = Buf.Opt_Zoek == bf_Checked;
  g.Invoer.Oper = Buf.Opt_Oper.Selected(Voor.Oper);
  g.Invoer.Meth = Buf.Opt_Meth.Selected(Voor.Meth);
  g.NGelezen = LeestN(g.Invoer.OptOnafh, g.Invoer.Meth);
  return g;
}
