#include "tools/kvt-calc/Form.h"

#include "core/T_MainWindow.h"
#include "form/FieldText.h"
#include "form/LeesFormulier.h"
#include "form/T_MainDlgBuf.h"
#include "resources/ResourceIds.h"

FormResult RunForm(const FormInput& Input) {
  T_MainWindow w(nullptr, DLG_MAINWIN);
  T_MainDlgBuf& buf = w.DlgBuf();
  // A refused text reads as no number where the form reads it, and does
  // not count where the form does not read it (N, mostly).
  FillDlgBuf(buf, Input);

  FormResult result;
  const T_Gelezen gelezen = LeesFormulier(buf, BerekeningVan(w));
  BewaarGelezen(gelezen, w);
  if (!gelezen.Geldig()) {
    result.Message = gelezen.Melding;
    return result;
  }
  w.Bereken();

  result.Ok = true;
  result.Str_kans = FieldText(buf.Str_kans);
  result.kans = w.kans;
  result.Meth = w.Meth;
  result.Berekening = BerekeningVan(w);
  return result;
}
