#include "math/Checked.h"
#include "math/KVTMath.h"

Extended BinomiaalCumulatief(Longint n, Longint k1, Longint k2, Extended p) {
  if (k1 > k2) return 0;
  // With p = 1 all mass lies at n; the ratio p / (1 - p) does not exist.
  if (p == 1) return (k1 <= n && n <= k2) ? 1 : 0;
  const Extended q = 1 - p;
  const Extended r = p / q;
  Longint i = k1;
  Extended t = Binomiaal(n, k1, p);
  Extended s = t;
  while (i < k2) {
    const Extended f = static_cast<Extended>(CheckedSub(n, i)) /
                       static_cast<Extended>(CheckedAdd(i, 1));
    t = (f * r) * t;
    s = s + t;
    i = CheckedAdd(i, 1);
  }
  return s;
}
