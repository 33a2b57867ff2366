#include "form/DecimalDigits.h"

#include <bit>
#include <cmath>

#include "form/BigNat.h"

T_Uint128 PowerOfTen128(int Exp) {
  T_Uint128 p = 1;
  for (int i = 0; i < Exp; ++i) p *= 10;
  return p;
}

namespace {

// floor(Num / Den) when it is below 2^Bits, leaving the remainder in Num.
T_Uint128 DivideSmallQuotient(BigNat& Num, BigNat Den, int Bits) {
  Den.ShiftLeft(static_cast<std::size_t>(Bits - 1));
  T_Uint128 q = 0;
  for (int bit = Bits - 1; bit >= 0; --bit) {
    if (Compare(Num, Den) >= 0) {
      Num.Sub(Den);
      q |= T_Uint128(1) << bit;
    }
    Den.ShiftRight1();
  }
  return q;
}

struct Fraction {
  BigNat Num, Den;
};

// Significand * 2^Pow2 / 10^s as a fraction of whole numbers:
// Significand * 2^(Pow2 - s) / 5^s.
Fraction AsFraction(std::uint64_t Significand, int Pow2, int s) {
  Fraction f{BigNat(Significand), BigNat(1)};
  const int twos = Pow2 - s;
  if (twos > 0)
    f.Num.ShiftLeft(static_cast<std::size_t>(twos));
  else
    f.Den.ShiftLeft(static_cast<std::size_t>(-twos));
  if (s > 0)
    f.Den.MulPow5(static_cast<unsigned>(s));
  else
    f.Num.MulPow5(static_cast<unsigned>(-s));
  return f;
}

void MulPow10(BigNat& x, int Exp) {
  for (; Exp >= 9; Exp -= 9) x.MulSmall(1000000000u);
  std::uint32_t rest = 1;
  for (; Exp > 0; --Exp) rest *= 10;
  x.MulSmall(rest);
}

}  // namespace

T_DecimalDigits DecimalDigits(std::uint64_t Significand, int Pow2, int Count) {
  const T_Uint128 low = PowerOfTen128(Count - 1), high = PowerOfTen128(Count);
  // The quotient stays below 10^(Count+1) once E is at most one too small.
  int quotientBits = 0;
  for (T_Uint128 top = PowerOfTen128(Count + 1); top != 0; top >>= 1) ++quotientBits;
  const int bits = 64 - std::countl_zero(Significand);
  // First guess of E from the binary exponent: the value is at least
  // 2^(Pow2 + bits - 1), so the guess is E or one below it.
  int E = static_cast<int>(std::floor((Pow2 + bits - 1) * 0.30102999566398120));
  for (;;) {
    // The value over 10^(E - Count + 1).
    auto [num, den] = AsFraction(Significand, Pow2, E - (Count - 1));

    // A guess further off is caught here before dividing.
    BigNat limit = den;
    MulPow10(limit, Count + 1);
    if (Compare(num, limit) >= 0) {
      ++E;
      continue;
    }
    T_Uint128 q = DivideSmallQuotient(num, den, quotientBits);
    if (q < low) {
      --E;
      continue;
    }

    bool up;
    if (q >= high) {
      // The guess one too small: one digit more. Drop it, rounding on it and
      // on whether anything follows it, instead of dividing again.
      const unsigned last = static_cast<unsigned>(q % 10);
      q /= 10;
      ++E;
      const bool more = Compare(num, BigNat(0)) > 0;
      up = last > 5 || (last == 5 && (more || (q & 1u) != 0));
    } else {
      num.ShiftLeft(1);  // twice the remainder against the divisor
      const int half = Compare(num, den);
      up = half > 0 || (half == 0 && (q & 1u) != 0);
    }
    if (up) ++q;
    if (q == high) {
      q = low;
      ++E;
    }
    return {q, E};
  }
}
