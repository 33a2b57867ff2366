#include "math/Checked.h"
#include "math/KVTMath.h"
#include "math/KVTMathInternal.h"

Extended HyperGeo(Longint Npop, Longint n, Longint M, Longint k) {
  const Extended c1 = BinomiaalCoefficient(M, k);
  const Longint d1 = CheckedSub(Npop, M);
  const Longint d2 = CheckedSub(n, k);
  const Extended c2 = BinomiaalCoefficient(d1, d2);
  const Extended v = c1 * c2;
  const Extended c3 = BinomiaalCoefficient(Npop, n);
  return v / c3;
}
