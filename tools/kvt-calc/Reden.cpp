#include "tools/kvt-calc/Reden.h"

#include <string_view>

#include "form/DlgLimits.h"
#include "form/FormText.h"
#include "grens/LeesAlfa.h"

namespace {

// A bound as "%g" writes it: the form's decimals without trailing zeros.
std::string Getal(Extended Value) {
  std::string text = RealToText(Value, 0, C_RealDecimals, C_MaxRealStr);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// The field named by the message, and its bounds as the form takes them:
// k's upper bound and N's lower bound are the n just read.
std::string Reden(std::string_view Melding) {
  const std::string n = std::to_string(C_Min_n) + " en " + std::to_string(C_Max_n);
  if (Melding == "n ongeldig") return "n moet een geheel getal tussen " + n + " zijn";
  if (Melding == "k ongeldig")
    return "k moet een geheel getal tussen " + std::to_string(C_Min_k) + " en n zijn";
  const std::string p = Getal(C_Min_p) + " en " + Getal(C_Max_p);
  if (Melding == "p ongeldig") return "p moet tussen " + p + " liggen";
  if (Melding == "N ongeldig")
    return "N moet een geheel getal tussen n en " + std::to_string(C_Max_Npop) + " zijn";
  if (Melding == C_AlfaOngeldig) return "α moet tussen " + p + " liggen";
  return "";
}

}  // namespace

std::string MeldingMetReden(const std::string& Melding) {
  const std::string reden = Reden(Melding);
  return reden.empty() ? Melding : Melding + ": " + reden;
}

void MeldOngeldig(const std::string& Melding, std::ostream& Err) {
  Err << "kvt-calc: " << MeldingMetReden(Melding) << '\n';
}

std::optional<FormResult> RunFormOrExplain(const FormInput& Input, std::ostream& Err) {
  FormResult r = RunForm(Input);
  if (r.Ok) return r;
  MeldOngeldig(r.Message, Err);
  return std::nullopt;
}
