#include "form/FormText.h"

#include <cmath>

#include "base/ExtendedMath.h"

namespace {

// How far from a tie the scaled value must lie for its rounding to be
// settled: the 18-digit decimal RealToText rounds on and the product
// Value * 100000 each differ from the exact Value * 100000 by far less.
constexpr Extended C_Marge = 1e-9L;

}  // namespace

// A value in 0..1 (p, and P of every exact method) away from a tie is
// rounded here, to the text RealToText gives: its exact decimal conversion
// takes about 1 us, and a table of the "Verdeling" window holds up to
// 300000 values.
std::string FormRealText(Extended Value) {
  static_assert(C_RealDecimals == 5 && C_MaxRealStr == 7, "the quick form is 0.ddddd");
  // -0 keeps its sign as RealToText writes it, so it takes the exact way.
  if (!ext::signbit(Value) && Value <= 1) {
    const Extended y = Value * 100000;
    const Extended heel = ext::floor(y);
    const Extended rest = y - heel;
    if (ext::fabs(rest - 0.5L) > C_Marge) {
      const long d = static_cast<long>(heel) + (rest > 0.5L ? 1 : 0);
      if (d == 100000) return "1.00000";
      std::string s = "0.00000";
      long r = d;
      for (int i = 6; i >= 2; --i, r /= 10) s[static_cast<std::size_t>(i)] = char('0' + r % 10);
      return s;
    }
  }
  return RealToText(Value, C_MaxRealStr, C_RealDecimals, C_MaxRealStr);
}
