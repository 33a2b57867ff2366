#include <cmath>

#include "math/KVTMath.h"

Extended Poisson(Extended lambda, Longint k) {
  Extended a = 1;
  for (Longint i = 1; i <= k; ++i) {
    a = a * lambda;
    a = a / static_cast<Extended>(i);
  }
  const Extended e = std::exp(-lambda);
  return e * a;
}
