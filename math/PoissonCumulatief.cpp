#include "math/KVTMath.h"

Extended PoissonCumulatief(Extended lambda, Longint k1, Longint k2) {
  if (k1 > k2) return 0;
  Longint i = k1;
  Extended t = Poisson(lambda, k1);
  Extended s = t;
  while (i < k2) {
    ++i;
    t = (lambda / static_cast<Extended>(i)) * t;
    s = s + t;
  }
  return s;
}
