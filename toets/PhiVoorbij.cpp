#include <limits>

#include "base/ExtendedMath.h"
#include "math/KVTMath.h"
#include "toets/Zoeken.h"

Extended StandaardNormaal(Extended z) {
  if (ext::isinf(z)) return z > 0 ? 1 : 0;
  return Normaal(z, 1, 0);
}

Extended PhiVoorbij(Extended Niveau, bool Boven) {
  constexpr Extended C_Ver = 60;
  constexpr Extended C_Oneindig = std::numeric_limits<Extended>::infinity();
  if (Boven && !(StandaardNormaal(C_Ver) > Niveau)) return C_Oneindig;
  if (!Boven && !(StandaardNormaal(-C_Ver) < Niveau)) return -C_Oneindig;
  Extended lo = -C_Ver, hi = C_Ver;
  for (int i = 0; i < 200 && hi - lo > 1e-15L; ++i) {
    const Extended m = (lo + hi) / 2;
    if (Boven ? StandaardNormaal(m) > Niveau : !(StandaardNormaal(m) < Niveau))
      hi = m;
    else
      lo = m;
  }
  return Boven ? hi : lo;
}
