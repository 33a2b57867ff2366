#include "verdeling/ToetsTitel.h"
#include "toets/ToetsInhoud.h"
#include "verdeling/GetalTekst.h"

namespace {

const char* H1Tekst(T_Alternatief H1) {
  switch (H1) {
    case T_Alternatief::Links: return "H₁: p < p₀";
    case T_Alternatief::Rechts: return "H₁: p > p₀";
    case T_Alternatief::Tweezijdig: return "H₁: p ≠ p₀";
  }
  return "";
}

}  // namespace

std::vector<std::string> ToetsTitelRegels(const T_ToetsUitkomst& U) {
  return {
      "H₀: p = " + GetalTekst(U.onderH0.p) + " tegen " + H1Tekst(U.vraag.H1) +
          ", α = " + GetalTekst(U.vraag.alfa) +
          ", werkelijke kans op een fout van de eerste soort " + GetalTekst(U.werkelijkeAlfa),
      "kritiek gebied " + GebiedTekst(U.gebied) + ", waargenomen k = " + std::to_string(U.k) +
          ": " + (U.verwerpen ? "H₀ verwerpen" : "H₀ niet verwerpen"),
  };
}
