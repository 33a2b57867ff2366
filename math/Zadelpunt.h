// Building blocks of the saddle-point form of binomial, Poisson and
// hypergeometric terms: the form stays inside the Extended range where the
// factorials and powers of the formulas do not.
#pragma once

#include "base/ExtendedMath.h"
#include "base/KVTTypes.h"
#include "math/KVTMath.h"

#include <cmath>

// log LDBL_MIN, rounded up: a smaller exponent gives a subnormal or 0.
inline constexpr Extended MinLog = -11355;

// e^x, and 0 at once far below the subnormal range (e^-11400 < 2^-16445 / 2),
// where the x87 would spend a microcode assist on the underflow.
inline Extended Exp(Extended x) { return x < -11400 ? 0 : ext::exp(x); }

// log x! - ((x + 1/2) log x - x + log(2 pi) / 2): the error of Stirling's
// formula for x!, for x >= 1.
Extended StirlingFout(Longint x);

// x log(x / m) + m - x for x >= 0, m > 0: the deviation of a count x from
// the mean m, always >= 0, computed without cancellation when x is near m.
Extended Afwijking(Extended x, Extended m);
