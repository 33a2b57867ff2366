#include "math/KVTMath.h"
#include "math/Som.h"
#include "math/Termen.h"

Extended HyperGeoCumulatief(Longint Npop, Longint n, Longint M, Longint k1, Longint k2) {
  if (k1 > k2) return 0;

  // Where every term of the range is cheap, add them as they come, each
  // computed afresh with its three coefficients.
  Longint stappen = 0;
  for (Longint i = k1; stappen <= MaxHyperGeoStappen; ++i) {
    stappen += 1 + HyperGeoStappen(Npop, n, M, i);
    if (i == k2) break;
  }
  if (stappen <= MaxHyperGeoStappen) {
    Extended s = 0;
    for (Longint i = k1;; ++i) {
      s = HyperGeo(Npop, n, M, i) + s;
      if (i == k2) return AlsKans(s);
    }
  }

  // Elsewhere: from the largest term outwards, by the ratio of consecutive
  // terms, over the counts that are possible.
  const Drager d = HyperGeoDrager(Npop, n, M);
  if (k1 < d.lo) k1 = d.lo;
  if (k2 > d.hi) k2 = d.hi;
  if (k1 > k2) return 0;
  const Extended nn = n, mm = M, vrij = Npop - M - n;  // vrij = counts without, minus n
  const Longint top = static_cast<Longint>(((nn + 1) * (mm + 1)) / (static_cast<Extended>(Npop) + 2));
  return AlsKans(Som(
      k1, k2, top,
      [&](Longint i) { return HyperGeoTerm(Npop, n, M, i); },
      [&](Longint i) {
        const Extended x = i;
        return ((mm - x) * (nn - x)) / ((x + 1) * (vrij + x + 1));
      },
      [&](Longint i) {
        const Extended x = i;
        return (x * (vrij + x)) / ((mm - x + 1) * (nn - x + 1));
      }));
}
