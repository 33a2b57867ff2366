#include <cmath>

#include "base/ExtendedMath.h"
#include "core/T_MainWindow.h"
#include "form/DlgLimits.h"
#include "form/FieldText.h"
#include "form/NumberText.h"
#include "form/T_MainDlgBuf.h"

namespace {

// Converts Text and stores it in Value when it lies in Min..Max; otherwise
// reports Msg and leaves Value as it was.
bool LeesLong(T_MainWindow& Window, std::string_view Text, Longint& Value, Longint Min, Longint Max,
              const char* Msg) {
  const std::optional<Longint> v = TextToLong(Text);
  if (!v || *v < Min || *v > Max) {
    Window.ErrorMsg(Msg);
    return false;
  }
  Value = *v;
  return true;
}

// The same for a real. A value that is not a number lies in no range.
bool LeesReal(T_MainWindow& Window, std::string_view Text, Extended& Value, Extended Min,
              Extended Max, const char* Msg) {
  const std::optional<Extended> v = TextToReal(Text);
  if (!v || ext::isnan(*v) || *v < Min || *v > Max) {
    Window.ErrorMsg(Msg);
    return false;
  }
  Value = *v;
  return true;
}

}  // namespace

// Reads the controls into the buffer and the buffer into the record. The
// options and selections are taken over first, whatever follows; then n,
// k, p and, when the form asks for dependent drawing or the hypergeometric
// method, N are read in that order, each stored once accepted. The first
// bad one is reported and ends the reading.
bool T_MainWindow::DlgExport() {
  const T_MainDlgBuf& buf = DlgBuf();
  TransferData(tf_GetData);

  OptOnafh = buf.Opt_Onafh == bf_Checked;
  OptZoek = buf.Opt_Zoek == bf_Checked;
  for (int i = id_LT; i <= id_GT; ++i)
    if (buf.Opt_Oper[i] == bf_Checked) Oper = static_cast<T_Oper>(i);
  for (int i = id_BinomiaalFormule; i <= id_Hypergeometrisch; ++i)
    if (buf.Opt_Meth[i] == bf_Checked) Meth = static_cast<T_Meth>(i);

  if (!LeesLong(*this, FieldText(buf.Str_n), n, C_Min_n, C_Max_n, "n ongeldig")) return false;
  if (!LeesLong(*this, FieldText(buf.Str_k), k, C_Min_k, n, "k ongeldig")) return false;
  if (!LeesReal(*this, FieldText(buf.Str_p), p, C_Min_p, C_Max_p, "p ongeldig")) return false;
  if (!OptOnafh || Meth == id_Hypergeometrisch) {
    if (!LeesLong(*this, FieldText(buf.Str_Npop), Npop, n, C_Max_Npop, "N ongeldig")) return false;
  }
  return true;
}
