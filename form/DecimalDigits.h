// The leading decimal digits of a binary value, computed exactly.
#pragma once

#include <cstdint>

__extension__ typedef unsigned __int128 T_Uint128;

struct T_DecimalDigits {
  T_Uint128 digits = 0;  // exactly Count digits: 10^(Count-1) <= digits < 10^Count
  int E = 0;             // the power of ten of the first digit
};

// Significand * 2^Pow2 (Significand > 0) to Count significant digits,
// 1 <= Count <= 36, rounded to nearest with ties to even.
T_DecimalDigits DecimalDigits(std::uint64_t Significand, int Pow2, int Count);

// 10^Exp for 0 <= Exp <= 38.
T_Uint128 PowerOfTen128(int Exp);
