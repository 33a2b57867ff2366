// "Bereken kans" on any 58 bytes in the transfer buffer, as if the controls
// had handed them over. What must hold whatever the bytes are, without a
// second reading of the form to compare with:
// - at most one message, one of the four, in the box "fout";
// - a refused form keeps the bad field and every one after it (in the order
//   n, k, p, N), P and the buffer; the numbers before it lie in their ranges;
// - a valid form gives a finite P in [0, 1] shown in 7 characters, the
//   record shown again (ComputedFormFault), and the method the choice
//   names: ZoekMethode's rule with "Zoek methode" on, else the one selected;
// - a radio group is taken over in either case, and N not read keeps its
//   value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/KiesMethode.h"
#include "core/T_MainWindow.h"
#include "form/DlgLimits.h"
#include "form/T_MainDlgBuf.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/property/ComputedForm.h"

namespace {

// The position of a message's field in the reading order n, k, p, N; -1
// for any other text.
int Positie(const std::string& Melding) {
  const char* const meldingen[] = {"n ongeldig", "k ongeldig", "p ongeldig", "N ongeldig"};
  for (int i = 0; i < 4; ++i)
    if (Melding == meldingen[i]) return i;
  return -1;
}

// P of any method may miss [0, 1] by the rounding of a sum.
constexpr Extended kAfronding = 1e-15L;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const TMessageBoxCapture capture;
  const std::vector<TShownBox>& boxes = capture.Shown;

  T_MainWindow w(nullptr, DLG_MAINWIN);
  // A record left by an earlier computation, so that what a rejected form
  // must keep differs from the start values.
  w.n = 9, w.k = 4, w.Npop = 77, w.p = 0.375L, w.kans = 0.25L;
  w.OptOnafh = false, w.OptZoek = true, w.Oper = id_GE, w.Meth = id_PoissonNormaal;
  const Longint oldN = w.n, oldK = w.k, oldNpop = w.Npop;
  const Extended oldP = w.p, oldKans = w.kans;

  T_MainDlgBuf& buf = w.DlgBuf();
  std::memset(&buf, 0, sizeof buf);
  std::memcpy(&buf, Data, Size < sizeof buf ? Size : sizeof buf);
  const T_MainDlgBuf typed = buf;
  const int oper = CheckedButton(typed.Opt_Oper);
  const int meth = CheckedButton(typed.Opt_Meth);

  TMessage msg;
  w.IDBereken(msg);

  FUZZ_CHECK(boxes.size() <= 1, "%zu messages", boxes.size());
  FUZZ_CHECK(
      w.OptOnafh == (typed.Opt_Onafh == bf_Checked) && w.OptZoek == (typed.Opt_Zoek == bf_Checked),
      "options not taken over");
  FUZZ_CHECK(oper == 0 || w.Oper == oper, "relation %d, selected %d", w.Oper, oper);
  FUZZ_CHECK(w.Oper >= id_LT && w.Oper <= id_GT, "relation %d", w.Oper);

  if (!boxes.empty()) {
    const int bad = Positie(boxes[0].Text);
    FUZZ_CHECK(bad >= 0 && boxes[0].Caption == "fout" && boxes[0].Flags == mb_IconExclamation,
               "message '%s' '%s'", boxes[0].Text.c_str(), boxes[0].Caption.c_str());
    FUZZ_CHECK(meth == 0 || w.Meth == meth, "method %d, selected %d", w.Meth, meth);
    FUZZ_CHECK(bad > 0 || w.n == oldN, "n changed by '%s'", boxes[0].Text.c_str());
    FUZZ_CHECK(bad > 1 || w.k == oldK, "k changed by '%s'", boxes[0].Text.c_str());
    FUZZ_CHECK(bad > 2 || w.p == oldP, "p changed by '%s'", boxes[0].Text.c_str());
    FUZZ_CHECK(w.Npop == oldNpop, "N changed by '%s'", boxes[0].Text.c_str());
    FUZZ_CHECK(bad < 1 || (w.n >= C_Min_n && w.n <= C_Max_n), "n %d accepted", w.n);
    FUZZ_CHECK(bad < 2 || (w.k >= C_Min_k && w.k <= w.n), "k %d accepted with n %d", w.k, w.n);
    FUZZ_CHECK(bad < 3 || (w.p >= C_Min_p && w.p <= C_Max_p), "p %Lg accepted", w.p);
    FUZZ_CHECK(bad < 3 || w.NGelezen, "'N ongeldig' where N is not read");
    FUZZ_CHECK(w.kans == oldKans, "P changed by a rejected form");
    FUZZ_CHECK(std::memcmp(&buf, &typed, sizeof buf) == 0, "a rejected form was rewritten");
    return 0;
  }

  FUZZ_CHECK(w.n >= C_Min_n && w.n <= C_Max_n && w.k >= C_Min_k && w.k <= w.n, "n %d k %d accepted",
             w.n, w.k);
  FUZZ_CHECK(w.p >= C_Min_p && w.p <= C_Max_p, "p %Lg accepted", w.p);
  FUZZ_CHECK(w.OptOnafh || w.NGelezen, "dependent drawing without N read");
  FUZZ_CHECK(w.NGelezen ? w.Npop >= w.n : w.Npop == oldNpop, "N %d with n %d, read %d", w.Npop, w.n,
             w.NGelezen);
  FUZZ_CHECK(std::isfinite(w.kans) && w.kans >= -kAfronding && w.kans <= 1 + kAfronding, "P %.20Lg",
             w.kans);
  if (w.OptZoek) {
    const T_Meth gekozen = KiesMethode(w.OptOnafh, w.n, w.Npop, w.p).Meth;
    FUZZ_CHECK(w.Meth == gekozen, "method %d, Zoek methode names %d", w.Meth, gekozen);
  } else {
    FUZZ_CHECK(meth == 0 || w.Meth == meth, "method %d, selected %d", w.Meth, meth);
    FUZZ_CHECK(meth != 0 || w.Meth == typed.Opt_Meth.Selected(T_Meth(id_PoissonNormaal)),
               "method %d with no single button checked", w.Meth);
  }
  const std::string fault = ComputedFormFault(w);
  FUZZ_CHECK(fault.empty(), "%s: n %d k %d N %d p %.20Lg onafh %d zoek %d oper %d meth %d P %.20Lg",
             fault.c_str(), w.n, w.k, w.Npop, w.p, w.OptOnafh, w.OptZoek, w.Oper, w.Meth, w.kans);
  return 0;
}
