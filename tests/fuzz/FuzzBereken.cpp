// "Bereken kans" on any 58 bytes in the transfer buffer, as if the controls
// had handed them over. The outcome is predicted from the texts and check
// words: an accepted form leaves a finite P shown in 7 characters and the
// record shown again (ComputedFormFault); a rejected one shows exactly one
// message, that of the first bad field in the order n, k, p, N, takes over
// the options, the selections and the numbers before the bad one, and
// leaves everything else, the buffer included, as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/T_MainWindow.h"
#include "form/DlgLimits.h"
#include "form/FieldText.h"
#include "form/NumberText.h"
#include "form/T_MainDlgBuf.h"
#include "platform/MessageBox.h"
#include "resources/ResourceIds.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/property/ComputedForm.h"

namespace {

// The record as DlgExport should leave it, and its message.
struct Prediction {
  Longint n, k, Npop;
  Extended p;
  bool OptOnafh, OptZoek;
  T_Oper Oper;
  T_Meth Meth;
  const char* message = nullptr;
};

template <int First, class Code>
Code Selected(const T_CheckWords<First>& Words, Code Old) {
  for (int i = First; i < First + 5; ++i)
    if (Words[i] == bf_Checked) Old = static_cast<Code>(i);
  return Old;
}

bool ReadLong(std::string_view Text, Longint& Value, Longint Min, Longint Max) {
  const std::optional<Longint> v = TextToLong(Text);
  if (!v || *v < Min || *v > Max) return false;
  Value = *v;
  return true;
}

Prediction Predict(const T_MainWindow& w, const T_MainDlgBuf& b) {
  Prediction r{w.n,
               w.k,
               w.Npop,
               w.p,
               b.Opt_Onafh == bf_Checked,
               b.Opt_Zoek == bf_Checked,
               Selected(b.Opt_Oper, w.Oper),
               Selected(b.Opt_Meth, w.Meth)};
  if (!ReadLong(FieldText(b.Str_n), r.n, C_Min_n, C_Max_n)) {
    r.message = "n ongeldig";
  } else if (!ReadLong(FieldText(b.Str_k), r.k, C_Min_k, r.n)) {
    r.message = "k ongeldig";
  } else if (const auto p = TextToReal(FieldText(b.Str_p));
             !p || !(*p >= C_Min_p && *p <= C_Max_p)) {
    r.message = "p ongeldig";
  } else {
    r.p = *p;
    if ((!r.OptOnafh || r.Meth == id_Hypergeometrisch) &&
        !ReadLong(FieldText(b.Str_Npop), r.Npop, r.n, C_Max_Npop))
      r.message = "N ongeldig";
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const TMessageBoxCapture capture;
  const std::vector<TShownBox>& boxes = capture.Shown;

  T_MainWindow w(nullptr, DLG_MAINWIN);
  // A record left by an earlier computation, so that what a rejected form
  // must keep differs from the start values.
  w.n = 9, w.k = 4, w.Npop = 77, w.p = 0.375L, w.kans = 0.25L;
  w.OptOnafh = false, w.OptZoek = true, w.Oper = id_GE, w.Meth = id_PoissonNormaal;

  T_MainDlgBuf& buf = w.DlgBuf();
  std::memset(&buf, 0, sizeof buf);
  std::memcpy(&buf, Data, Size < sizeof buf ? Size : sizeof buf);
  const T_MainDlgBuf typed = buf;
  const Prediction want = Predict(w, buf);
  const Extended oldKans = w.kans;
  const T_Meth asked = want.Meth;

  TMessage msg;
  w.IDBereken(msg);

  FUZZ_CHECK(w.OptOnafh == want.OptOnafh && w.OptZoek == want.OptZoek && w.Oper == want.Oper,
             "options or relation not taken over");
  FUZZ_CHECK(w.n == want.n && w.k == want.k && w.Npop == want.Npop,
             "n %d k %d N %d, expected %d %d %d", w.n, w.k, w.Npop, want.n, want.k, want.Npop);
  FUZZ_CHECK(w.p == want.p, "p %Lg, expected %Lg", w.p, want.p);

  if (want.message) {
    FUZZ_CHECK(boxes.size() == 1, "%zu messages for a form with a bad %s", boxes.size(),
               want.message);
    FUZZ_CHECK(boxes[0].Text == want.message && boxes[0].Caption == "fout" &&
                   boxes[0].Flags == mb_IconExclamation,
               "message '%s' '%s', expected '%s'", boxes[0].Text.c_str(), boxes[0].Caption.c_str(),
               want.message);
    FUZZ_CHECK(w.Meth == want.Meth, "method %d, expected %d", w.Meth, want.Meth);
    FUZZ_CHECK(w.kans == oldKans, "P changed by a rejected form");
    FUZZ_CHECK(std::memcmp(&buf, &typed, sizeof buf) == 0, "a rejected form was rewritten");
    return 0;
  }

  FUZZ_CHECK(boxes.empty(), "message '%s' for a valid form", boxes[0].Text.c_str());
  if (!want.OptZoek) FUZZ_CHECK(w.Meth == asked, "method %d, asked %d", w.Meth, asked);
  const std::string fault = ComputedFormFault(w);
  FUZZ_CHECK(fault.empty(), "%s: n %d k %d N %d p %.20Lg onafh %d zoek %d oper %d meth %d P %.20Lg",
             fault.c_str(), w.n, w.k, w.Npop, w.p, w.OptOnafh, w.OptZoek, w.Oper, w.Meth, w.kans);
  return 0;
}
