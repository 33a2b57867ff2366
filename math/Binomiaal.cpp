#include "math/Checked.h"
#include "math/KVTMath.h"
#include "math/KVTMathInternal.h"

Extended Binomiaal(Longint n, Longint k, Extended p) {
  const Extended c = BinomiaalCoefficient(n, k);
  const Extended u = Macht(p, k);
  const Extended v = c * u;
  const Extended q = 1 - p;
  const Longint e = CheckedSub(n, k);
  const Extended w = Macht(q, e);
  return v * w;
}
