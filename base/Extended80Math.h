// The elementary functions on Extended80, found by argument-dependent lookup
// as those of <cmath> are for long double. Each is computed in a 128-bit
// working precision and rounded once, so within one unit in the last place
// (as a rule the correctly rounded value).
#pragma once

#include <iosfwd>

#include "base/Extended80.h"

Extended80 exp(Extended80 X);
Extended80 expm1(Extended80 X);
Extended80 log(Extended80 X);
Extended80 log1p(Extended80 X);
Extended80 log10(Extended80 X);
Extended80 pow(Extended80 X, Extended80 Y);
// The trigonometric functions that Boost.Math needs; the reduction by pi/2
// keeps one unit in the last place for |X| < 2^40.
Extended80 sin(Extended80 X);
Extended80 cos(Extended80 X);
Extended80 atan(Extended80 X);
Extended80 asin(Extended80 X);

// Nearest whole number, ties to even.
constexpr Extended80 nearbyint(Extended80 X) {
  if (!isfinite(X) || fabs(X) >= Extended80(0x1p63L)) return X;
  const Extended80 big = 0x1p63L;
  const Extended80 r = fabs(X) + big - big;
  return X.Negative() ? -r : r;
}
constexpr Extended80 abs(Extended80 X) { return fabs(X); }

// The value as the native long double writes it (Boost.Math's messages).
std::ostream& operator<<(std::ostream& Out, Extended80 X);
// A value read as a long double and rounded to 64 bits. Boost.Math's
// lexical_cast of its constants asks for it under libc++.
std::istream& operator>>(std::istream& In, Extended80& X);
