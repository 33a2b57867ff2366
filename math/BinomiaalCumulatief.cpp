#include <cmath>

#include "base/Checked.h"
#include "math/KVTMath.h"
#include "math/Som.h"
#include "math/Termen.h"

Extended BinomiaalCumulatief(Longint n, Longint k1, Longint k2, Extended p) {
  if (k1 > k2) return 0;
  // With p = 1 all mass lies at n; the ratio p / (1 - p) does not exist.
  if (p == 1) return (k1 <= n && n <= k2) ? 1 : 0;
  // Counts outside 0..n have probability 0.
  if (k1 < 0) k1 = 0;
  if (k2 > n) k2 = n;
  if (k1 > k2) return 0;

  const Extended q = 1 - p;
  const Extended r = p / q;
  // Below the most likely count p > 0, so q / p exists where it is used.
  const Extended rTerug = p > 0 ? q / p : 0;
  const Extended top = std::floor((static_cast<Extended>(n) + 1) * p);
  return AlsKans(Som(
      k1, k2, top < k2 ? static_cast<Longint>(top) : k2,
      [&](Longint i) { return BinomiaalTerm(n, i, p); },
      [&](Longint i) {
        const Extended f = static_cast<Extended>(CheckedSub(n, i)) /
                           static_cast<Extended>(CheckedAdd(i, 1));
        return f * r;
      },
      [&](Longint i) {
        const Extended f = static_cast<Extended>(i) /
                           static_cast<Extended>(CheckedAdd(CheckedSub(n, i), 1));
        return f * rTerug;
      }));
}
