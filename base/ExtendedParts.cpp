#include "base/ExtendedParts.h"

#include "base/ExtendedMath.h"

T_ExtendedParts SplitExtended(Extended Value) {
  static_assert(std::numeric_limits<Extended>::digits <= 64, "the significand must fit 64 bits");
  T_ExtendedParts p;
  if (ext::isnan(Value)) {
    p.kind = T_ExtendedParts::Kind::NotANumber;
    return p;
  }
  p.negative = ext::signbit(Value);
  if (ext::isinf(Value)) {
    p.kind = T_ExtendedParts::Kind::Infinite;
    return p;
  }
  if (Value == 0) return p;
  int exp2 = 0;
  // frexp and ldexp by a power of two are exact: the fraction in [1/2, 1)
  // times 2^64 is the significand as a whole number.
  const Extended fraction = ext::frexp(ext::fabs(Value), &exp2);
  p.significand = static_cast<std::uint64_t>(ext::ldexp(fraction, 64));
  p.pow2 = exp2 - 64;
  return p;
}
