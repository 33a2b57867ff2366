/*
 * Integer powers by repeated squaring: x^6 becomes x^2 * x^4.
 */
#include "base/Checked.h"
#include "math/KVTMathInternal.h"

Extended Macht(Extended x, Longint m) {
  // Zero must leave here: halving it below would never end.
  if (m == 0) return 1;
  if (x == 1) return 1;
  Longint a = CheckedAbs(m);
  while ((a & 1) == 0) {
    x = x * x;
    a >>= 1;
  }
  Extended y = x;
  while (a != 1) {
    do {
      x = x * x;
      a >>= 1;
    } while ((a & 1) == 0);
    y = y * x;
  }
  return m < 0 ? 1 / y : y;
}
