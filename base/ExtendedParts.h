// An Extended value taken apart by arithmetic on the value itself, not on its
// bytes: the same fields on every target and with every form of Extended.
#pragma once

#include <cstdint>

#include "base/KVTTypes.h"

struct T_ExtendedParts {
  enum class Kind { Finite, Infinite, NotANumber };
  Kind kind = Kind::Finite;
  bool negative = false;
  // A finite value is significand * 2^pow2 with the significand's top bit
  // set, or 0 for zero.
  std::uint64_t significand = 0;
  int pow2 = 0;
};

T_ExtendedParts SplitExtended(Extended Value);
