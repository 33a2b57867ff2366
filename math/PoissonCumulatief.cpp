#include <cmath>

#include "math/KVTMath.h"
#include "math/Som.h"
#include "math/Termen.h"

Extended PoissonCumulatief(Extended lambda, Longint k1, Longint k2) {
  if (k1 < 0) k1 = 0;
  if (k1 > k2) return 0;
  const Extended top = std::floor(lambda);
  return AlsKans(Som(
      k1, k2, top < k2 ? static_cast<Longint>(top) : k2,
      [&](Longint i) { return PoissonTerm(lambda, i); },
      [&](Longint i) { return lambda / static_cast<Extended>(i + 1); },
      [&](Longint i) { return static_cast<Extended>(i) / lambda; }));
}
