#include "interval/LeesIntervalVraag.h"

#include "grens/LeesAlfa.h"

std::optional<Extended> LeesBetrouwbaarheid(std::string_view Text) {
  // LeesAlfa reads a probability as the form reads p, 0..1.
  const std::optional<Extended> v = LeesAlfa(Text);
  if (!v || *v <= 0 || *v >= 1) return std::nullopt;
  return v;
}

std::optional<T_Zijde> ZijdeCode(std::string_view Name) {
  if (Name == "twee") return T_Zijde::Twee;
  if (Name == "onder") return T_Zijde::Onder;
  if (Name == "boven") return T_Zijde::Boven;
  return std::nullopt;
}

const char* ZijdeNaam(T_Zijde Z) {
  switch (Z) {
    case T_Zijde::Twee: return "twee";
    case T_Zijde::Onder: return "onder";
    case T_Zijde::Boven: return "boven";
  }
  return "twee";
}
