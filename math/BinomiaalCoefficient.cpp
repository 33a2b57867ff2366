#include "base/Checked.h"
#include "math/KVTMathInternal.h"

Extended BinomiaalCoefficient(Longint n, Longint k) {
  // Take the smaller of k and n - k as the number of steps.
  const Longint d = CheckedSub(n, k);
  if (d < k) k = d;
  if (k < 0) return 0;
  if (k == 0) return 1;
  // c runs through n/k, n(n-1)/(k(k-1)), ...: every factor is at least 1,
  // so no intermediate value exceeds the result.
  Extended c = 1;
  for (Longint i = 0; i < k; ++i) {
    c = c * static_cast<Extended>(CheckedSub(n, i));
    c = c / static_cast<Extended>(CheckedSub(k, i));
  }
  return c;
}
