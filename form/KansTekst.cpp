#include "form/KansTekst.h"

#include <cmath>

#include "form/NumberText.h"
#include "form/T_MainDlgBuf.h"

namespace {

// How far from a tie the scaled value must lie for its rounding to be
// settled: the 18-digit decimal RealToText rounds on and the product
// x * 100000 each differ from x * 100000 by far less.
constexpr Extended C_Marge = 1e-9L;

}  // namespace

// A probability in 0..1 away from a tie is rounded here, to the text
// RealToText gives: its exact decimal conversion takes 1.6 us, and up to
// 70 us deep in a tail, and a table of the "Verdeling" window holds up to
// 300000 values.
std::string KansTekst(Extended kans) {
  if (kans >= 0 && kans <= 1) {
    const Extended y = kans * 100000;
    const Extended heel = std::floor(y);
    const Extended rest = y - heel;
    if (std::fabs(rest - 0.5L) > C_Marge) {
      const long d = static_cast<long>(heel) + (rest > 0.5L ? 1 : 0);
      std::string s = "0.00000";
      if (d == 100000) return "1.00000";
      long r = d;
      for (int i = 6; i >= 2; --i, r /= 10) s[static_cast<std::size_t>(i)] = char('0' + r % 10);
      return s;
    }
  }
  return RealToText(kans, 7, 5, C_MaxRealStr);
}
