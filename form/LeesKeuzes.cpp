/*
 * Starts from a copy of Voor, so the numbers and kans carry over until a later step replaces them.
 */
#include "form/LeesFormulier.h"
#include "form/T_MainDlgBuf.h"

// The options and selections, whatever the numbers hold.
T_Gelezen LeesKeuzes(const T_MainDlgBuf& Buf, const T_Berekening& Voor) {
  T_Gelezen g;
  g.Record = Voor;
  g.Record.OptOnafh = Buf.Opt_Onafh == bf_Checked;
  g.OptZoek = Buf.Opt_Zoek == bf_Checked;
  g.Record.Oper = Buf.Opt_Oper.Selected(Voor.Oper);
  g.Record.Meth = Buf.Opt_Meth.Selected(Voor.Meth);
  // Needs OptOnafh and Meth already taken from Buf.
  g.Record.NGelezen = LeestN(g.Record.OptOnafh, g.Record.Meth);
  return g;
}
