#include "tools/kvt-calc/Form.h"

#include "core/T_MainWindow.h"
#include "form/FieldText.h"
#include "form/T_MainDlgBuf.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"

FormResult RunForm(const FormInput& Input) {
  T_MainWindow w(nullptr, DLG_MAINWIN);
  T_MainDlgBuf& buf = w.DlgBuf();
  const bool typed = FillDlgBuf(buf, Input);

  FormResult result;
  {
    TMessageBoxCapture capture;
    TMessage msg;
    w.IDBereken(msg);
    if (!capture.Shown.empty()) result.Message = capture.Shown.front().Text;
  }
  // n, k and p are always read, so a refused one has been reported; a
  // refused N is reported here where the form does not read N.
  if (result.Message.empty() && !typed) result.Message = "N ongeldig";
  if (!result.Message.empty()) return result;

  result.Ok = true;
  result.Str_kans = FieldText(buf.Str_kans);
  result.kans = w.kans;
  result.Meth = w.Meth;
  result.Berekening = BerekeningVan(w);
  // N is read for dependent draws and for the selected hypergeometric
  // method, also when "Zoek methode" then takes another.
  result.Berekening.NGelezen = !w.OptOnafh || Input.Meth.value_or(C_DflMeth) == id_Hypergeometrisch;
  return result;
}
