// Basic numeric types of the calculator.
#pragma once

#include <cstdint>
#include <limits>

// Every stored real and every real computation uses the x87 80-bit format:
// the hardware's long double, or on a target without it (KVT_SOFT_EXTENDED)
// the same format in software, with the same results bit for bit.
#ifdef KVT_SOFT_EXTENDED
#include "base/Extended80Math.h"
using Extended = Extended80;
#else
using Extended = long double;
#endif
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must have a 15-bit exponent");

// Counts are signed 32-bit integers.
using Longint = std::int32_t;

inline constexpr Longint MaxLongint = 2147483647;
