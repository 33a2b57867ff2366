#include <string>

#include "toets/ToetsInhoud.h"

namespace {

std::string Tekst(const T_Beslisregel& R, const char* le, const char* ge) {
  if (R.Leeg()) return "leeg";
  std::string t;
  if (R.links) t = std::string("X") + le + std::to_string(*R.links);
  if (R.links && R.rechts) t += " of ";
  if (R.rechts) t += std::string("X") + ge + std::to_string(*R.rechts);
  return t;
}

}  // namespace

std::string GebiedTekst(const T_Beslisregel& R) { return Tekst(R, " ≤ ", " ≥ "); }

std::string GebiedCsv(const T_Beslisregel& R) { return Tekst(R, "<=", ">="); }
