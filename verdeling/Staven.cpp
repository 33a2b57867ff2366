#include "verdeling/Staven.h"

T_Bereik GetoondeAantallen(const T_Verdeling& V, Longint k) { return {V.drager.lo < k ? V.drager.lo : k, k}; }

std::vector<Extended> Staven(const T_Verdeling&, T_Bereik R) {
  return std::vector<Extended>(static_cast<std::size_t>(R.hi - R.lo + 1), 0);
}
