#include "math/KVTMath.h"

Extended HyperGeoCumulatief(Longint Npop, Longint n, Longint M, Longint k1, Longint k2) {
  Extended s = 0;
  for (Longint i = k1; i <= k2; ++i) s = HyperGeo(Npop, n, M, i) + s;
  return s;
}
