#include "verdeling/Omtrek.h"

std::vector<T_Kolom> Omtrek(const std::vector<Extended>&, T_Bereik, T_Bereik, Extended, Extended, int Kolommen) {
  return std::vector<T_Kolom>(static_cast<std::size_t>(Kolommen > 0 ? Kolommen : 0));
}
