#include <algorithm>
#include <cstdio>
#include <string>

#include "base/ExtendedMath.h"
#include "base/RaaktAlfa.h"
#include "toets/ToetsInhoud.h"
#include "toets/Zoeken.h"

namespace {

// Five decimals as the form shows P; a value that would show as 0.0000x
// with four significant digits instead, so a tiny alpha or P stays legible.
std::string Getal(Extended v) {
  char t[48];
  if (v != 0 && v < 1e-4L)
    std::snprintf(t, sizeof t, "%.3Le", static_cast<long double>(v));
  else
    std::snprintf(t, sizeof t, "%.5Lf", static_cast<long double>(v));
  return t;
}

// The same for alpha and what is compared with it, mirrored near 1: a value
// that would show as 1.00000 gets the decimals that give 1 - v four
// significant digits (0.999999 as 0.999999000), so that "P > α" never reads
// 1.00000 > 1.00000.
std::string AlfaGetal(Extended v) {
  if (!(v < 1 && 1 - v < 5e-6L)) return Getal(v);
  const int decimalen =
      std::min(30, 3 - static_cast<int>(ext::floor(ext::log10(static_cast<Extended>(1 - v)))));
  char t[64];
  std::snprintf(t, sizeof t, "%.*Lf", decimalen, static_cast<long double>(v));
  return t;
}

const char* Alternatief(T_Alternatief H1) {
  switch (H1) {
    case T_Alternatief::Links: return "H₁: p < p₀ (linkszijdig)";
    case T_Alternatief::Rechts: return "H₁: p > p₀ (rechtszijdig)";
    case T_Alternatief::Tweezijdig: return "H₁: p ≠ p₀ (tweezijdig)";
  }
  return "";
}

std::string Steekproef(const T_Steekproefgrootte& S, Extended vermogen) {
  std::string t = "Gewenst vermogen " + Getal(vermogen) + ": ";
  const std::string tot = std::to_string(S.NMax);
  if (S.gestopt) {
    const std::string stop = "zoeken gestopt bij n = " + std::to_string(S.gestopt->bij) + " van " +
                             std::to_string(S.gestopt->tot);
    if (!S.gehaald) return t + stop + ", tot daar niet gehaald";
    return t + "kleinste n = " + std::to_string(S.kleinsteN) + "; " + stop +
           ", niet bekend of het gehaald blijft";
  }
  if (!S.gehaald) return t + "niet gehaald voor n tot en met " + tot;
  t += "kleinste n = " + std::to_string(S.kleinsteN);
  if (S.blijft) return t + ", blijft gehaald vanaf n = " + std::to_string(S.blijftVanaf);
  return t + ", blijft niet gehaald tot en met n = " + tot;
}

}  // namespace

const char* BeslissingTekst(bool Verwerpen) {
  return Verwerpen ? "H₀ verwerpen" : "H₀ niet verwerpen";
}

const char* StaartAlfaNaam(T_Alternatief H1) {
  return H1 == T_Alternatief::Tweezijdig ? "½α" : "α";
}

std::vector<std::string> ToetsTekst(const T_ToetsUitkomst& U) {
  std::vector<std::string> r;
  const T_ToetsVraag& v = U.vraag;
  const bool twee = v.H1 == T_Alternatief::Tweezijdig;
  r.push_back("H₀: p = p₀ = " + Getal(U.onderH0.p) + ", " + Alternatief(v.H1) +
              ", α = " + AlfaGetal(v.alfa));
  r.push_back(U.gebied.Leeg() ? "Kritiek gebied: leeg, bij deze n kan H₀ niet verworpen worden"
                              : "Kritiek gebied: " + GebiedTekst(U.gebied));
  const std::string k = std::to_string(U.k);
  std::string o = "Overschrijdingskans: P(X " + std::string(U.linkerStaart ? "≤ " : "≥ ") + k +
                  ") = " + AlfaGetal(U.overschrijdingskans);
  const std::string grens = std::string(StaartAlfaNaam(v.H1)) + " = ";
  if (U.verwerpen) {
    o += " ≤ " + grens + AlfaGetal(U.grens);
    if (U.overschrijdingskans > U.grens && RaaktAlfa(U.overschrijdingskans, U.grens, U.onderH0))
      o += " (raakt α)";
  } else {
    o += " > " + grens + AlfaGetal(U.grens);
  }
  r.push_back(o);
  if (twee) r.push_back("2 × de kleinste staart: " + Getal(U.tweeKeerKleinsteStaart));
  r.push_back(BeslissingTekst(U.verwerpen));
  r.push_back("Werkelijke kans op een fout van de eerste soort: " + Getal(U.werkelijkeAlfa));
  if (U.vermogen) {
    r.push_back("Onderscheidend vermogen bij p₁ = " + Getal(*v.p1) + ": " + Getal(*U.vermogen) +
                ", β = " + Getal(*U.beta));
  }
  if (U.steekproef) r.push_back(Steekproef(*U.steekproef, *v.vermogen));
  return r;
}
