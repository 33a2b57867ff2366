#include "tools/kvt-calc/Form.h"

#include <string_view>

#include "core/T_MainWindow.h"
#include "form/FieldText.h"
#include "form/SetCheck.h"
#include "form/T_MainDlgBuf.h"
#include "platform/MessageCapture.h"
#include "resources/ResourceIds.h"

namespace {

// Stands in for a text the field would not take; no number reads it.
constexpr char kRefused[] = "?";

// Types Text into a text slice of N bytes; false when the field refuses it.
template <std::size_t N>
bool Type(char (&Field)[N], std::string_view Text) {
  const bool fits = Text.size() < N && Text.find('\0') == std::string_view::npos;
  StoreText(Field, std::string(fits ? Text : kRefused));
  return fits;
}

}  // namespace

FormResult RunForm(const FormInput& Input) {
  T_MainWindow w(nullptr, DLG_MAINWIN);
  auto& buf = *static_cast<T_MainDlgBuf*>(w.TransferBuffer);

  bool npopTyped = true;
  if (Input.n) Type(buf.Str_n, *Input.n);
  if (Input.Npop) npopTyped = Type(buf.Str_Npop, *Input.Npop);
  if (Input.k) Type(buf.Str_k, *Input.k);
  if (Input.p) Type(buf.Str_p, *Input.p);
  if (Input.Oper) buf.Opt_Oper.Select(*Input.Oper);
  if (Input.Meth) buf.Opt_Meth.Select(*Input.Meth);
  if (Input.OptOnafh) buf.Opt_Onafh = SetCheck(*Input.OptOnafh);
  if (Input.OptZoek) buf.Opt_Zoek = SetCheck(*Input.OptZoek);

  FormResult result;
  {
    MessageCapture capture;
    TMessage msg;
    w.IDBereken(msg);
    result.Message = capture.Text();
  }
  if (result.Message.empty() && !npopTyped) result.Message = "N ongeldig";
  if (!result.Message.empty()) return result;

  result.Ok = true;
  result.Str_kans = FieldText(buf.Str_kans);
  result.kans = w.kans;
  result.Meth = w.Meth;
  return result;
}
