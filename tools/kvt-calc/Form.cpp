#include "tools/kvt-calc/Form.h"

#include "core/T_MainWindow.h"
#include "form/FieldText.h"
#include "form/T_MainDlgBuf.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"

FormResult RunForm(const FormInput& Input) {
  T_MainWindow w(nullptr, DLG_MAINWIN);
  T_MainDlgBuf& buf = w.DlgBuf();
  // A refused text reads as no number where the form reads it, and does
  // not count where the form does not read it (N, mostly).
  FillDlgBuf(buf, Input);

  FormResult result;
  {
    TMessageBoxCapture capture;
    TMessage msg;
    w.IDBereken(msg);
    if (!capture.Shown.empty()) result.Message = capture.Shown.front().Text;
  }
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

std::optional<FormResult> RunFormOrReport(const FormInput& Input, std::ostream& Err) {
  FormResult r = RunForm(Input);
  if (r.Ok) return r;
  Err << r.Message << '\n';
  return std::nullopt;
}
