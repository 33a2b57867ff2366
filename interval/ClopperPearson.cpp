#include "base/ExtendedMath.h"
#include "interval/Interval.h"
#include "interval/Wortel.h"
#include "math/KVTMath.h"

// P(X >= x | p) <= C(n, x) p^x <= (n p)^x, so at p = Staart^(1/x) / (2n)
// the tail is below Staart: the search starts there.
namespace {

Extended OnderBegin(Longint n, Longint x, Extended Staart) {
  return ext::pow(Staart, Extended(1) / x) / (2 * Extended(n));
}

}  // namespace

Extended ClopperPearsonOnder(Longint n, Longint x, Extended Staart) {
  if (x <= 0) return 0;
  if (x == n) return ext::pow(Staart, Extended(1) / n);
  return WortelStijgend([&](Extended p) { return BinomiaalCumulatief(n, x, n, p) - Staart; },
                        OnderBegin(n, x, Staart), 1);
}

Extended ClopperPearsonBoven(Longint n, Longint x, Extended Staart) {
  if (x >= n) return 1;
  if (x == 0) return 1 - ext::pow(Staart, Extended(1) / n);
  // In q = 1 - p the count without the property, n - x, plays the part of x.
  const Extended q =
      WortelStijgend([&](Extended q) { return Staart - BinomiaalCumulatief(n, 0, x, 1 - q); },
                     OnderBegin(n, n - x, Staart), 1);
  return 1 - q;
}
