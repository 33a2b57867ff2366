#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "form/BigNat.h"
#include "form/NumberText.h"

namespace {

constexpr int kDigits = 18;
constexpr std::uint64_t kPow10_17 = 100000000000000000ull;
constexpr std::uint64_t kPow10_18 = 1000000000000000000ull;
constexpr int kExponentFormFrom = 36;  // decimal exponent of the first digit

// The fields of an 80-bit value, read from its bytes.
struct Bits80 {
  std::uint64_t significand;  // with the explicit integer bit
  int exponent;               // biased, 0..32767
  bool negative;
};

Bits80 Decode(Extended Value) {
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &Value, sizeof bytes);
  Bits80 b;
  std::memcpy(&b.significand, bytes, 8);
  const unsigned top = bytes[8] | (unsigned(bytes[9]) << 8);
  b.exponent = static_cast<int>(top & 0x7FFFu);
  b.negative = (top & 0x8000u) != 0;
  return b;
}

// A magnitude as 18 decimal digits d[0..17] with d[0] at 10^E. All digits
// zero for zero.
struct Decimal {
  std::array<int, kDigits> d{};
  int E = 0;
};

// floor(Num / Den) when it is below 2^64, leaving the remainder in Num.
std::uint64_t DivideSmallQuotient(BigNat& Num, BigNat Den) {
  Den.ShiftLeft(63);
  std::uint64_t q = 0;
  for (int bit = 63; bit >= 0; --bit) {
    if (Compare(Num, Den) >= 0) {
      Num.Sub(Den);
      q |= std::uint64_t(1) << bit;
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

// The 18 digits of 10^17 <= q < 10^18, the first at 10^E.
Decimal DigitsOf(std::uint64_t q, int E) {
  Decimal r;
  r.E = E;
  for (int i = kDigits - 1; i >= 0; --i) {
    r.d[static_cast<std::size_t>(i)] = static_cast<int>(q % 10);
    q /= 10;
  }
  return r;
}

// Significand * 2^Pow2 to 18 significant digits, rounded to nearest with
// ties to even, computed exactly.
Decimal ToDecimal(std::uint64_t Significand, int Pow2) {
  const int bits = 64 - std::countl_zero(Significand);
  // First guess of E from the binary exponent: the value is at least
  // 2^(Pow2 + bits - 1), so the guess is E or one below it.
  int E = static_cast<int>(std::floor((Pow2 + bits - 1) * 0.30102999566398120));
  for (;;) {
    // The value over 10^(E-17).
    auto [num, den] = AsFraction(Significand, Pow2, E - (kDigits - 1));

    // The quotient is below 10^19 < 2^64 once E is at most one too small;
    // a guess further off is caught here before dividing.
    BigNat limit = den;
    limit.MulSmall(1000000000u);
    limit.MulSmall(1000000000u);
    limit.MulSmall(10u);  // den * 10^19
    if (Compare(num, limit) >= 0) {
      ++E;
      continue;
    }
    std::uint64_t q = DivideSmallQuotient(num, den);
    if (q < kPow10_17) {
      --E;
      continue;
    }

    bool up;
    if (q >= kPow10_18) {
      // The guess one too small: 19 digits. Drop the last one, rounding on it
      // and on whether anything follows it, instead of dividing again.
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
    if (q == kPow10_18) {
      q = kPow10_17;
      ++E;
    }
    return DigitsOf(q, E);
  }
}

// Rounds half away from zero to Decimals places on the decimal digits.
void RoundDecimals(Decimal& x, int Decimals) {
  const int kept = x.E + 1 + Decimals;
  if (kept >= kDigits) return;
  if (kept < 0) {
    x.d.fill(0);
    return;
  }
  const bool up = x.d[static_cast<std::size_t>(kept)] >= 5;
  for (int i = kept; i < kDigits; ++i) x.d[static_cast<std::size_t>(i)] = 0;
  if (!up) return;
  int i = kept - 1;
  for (; i >= 0 && x.d[static_cast<std::size_t>(i)] == 9; --i) x.d[static_cast<std::size_t>(i)] = 0;
  if (i >= 0) {
    ++x.d[static_cast<std::size_t>(i)];
  } else {
    // Carried past the first digit (or nothing was kept): 10^(E+1).
    x.d.fill(0);
    x.d[0] = 1;
    ++x.E;
  }
}

int DigitAt(const Decimal& x, int Index) {
  return Index >= 0 && Index < kDigits ? x.d[static_cast<std::size_t>(Index)] : 0;
}

std::string FixedForm(const Decimal& x, bool Negative, int Decimals) {
  std::string s = Negative ? "-" : "";
  if (x.E < 0) {
    s += '0';
  } else {
    for (int i = 0; i <= x.E; ++i) s += char('0' + DigitAt(x, i));
  }
  if (Decimals > 0) {
    s += '.';
    for (int j = 1; j <= Decimals; ++j) s += char('0' + DigitAt(x, x.E + j));
  }
  return s;
}

std::string ExponentForm(const Decimal& x, bool Negative) {
  std::string s = Negative ? "-" : " ";
  s += char('0' + x.d[0]);
  s += '.';
  for (int i = 1; i < kDigits; ++i) s += char('0' + x.d[static_cast<std::size_t>(i)]);
  s += 'E';
  s += x.E < 0 ? '-' : '+';
  const int e = x.E < 0 ? -x.E : x.E;
  s += char('0' + e / 1000 % 10);
  s += char('0' + e / 100 % 10);
  s += char('0' + e / 10 % 10);
  s += char('0' + e % 10);
  return s;
}

}  // namespace

std::string RealToText(Extended Value, int Width, int Decimals, int MaxLen) {
  const Bits80 b = Decode(Value);
  std::string s;
  if (b.exponent == 0x7FFF) {
    // Only the pattern with just the integer bit set is an infinity; every
    // other one (pseudo-infinities included) is not a number.
    if (b.significand == std::uint64_t(1) << 63)
      s = b.negative ? "-INF" : "INF";
    else
      s = "NAN";
  } else {
    // A zero exponent field (zero, denormals, pseudo-denormals) and a zero
    // significand have only zero digits; any other pattern is taken at the
    // value of its fields, the integer bit as stored.
    Decimal x;
    const int pow2 = b.exponent - 16383 - 63;
    const int bits = 64 - std::countl_zero(b.significand);
    // Below 10^-(Decimals + 1) a fixed form shows only zeros: the exact
    // digits, costly far down the range, are not needed. 2^(pow2 + bits)
    // bounds the value; 3.33 > log2(10).
    const bool onlyZeros = Decimals >= 0 && pow2 + bits < -3.33 * (Decimals + 1) - 1;
    if (b.exponent != 0 && b.significand != 0 && !onlyZeros) x = ToDecimal(b.significand, pow2);
    if (Decimals >= 0) RoundDecimals(x, Decimals);
    if (Decimals >= 0 && x.E < kExponentFormFrom)
      s = FixedForm(x, b.negative, Decimals);
    else
      s = ExponentForm(x, b.negative);
  }
  if (MaxLen < 0) MaxLen = 0;
  const int pad = std::min(Width, MaxLen);
  if (static_cast<int>(s.size()) < pad) s.insert(0, static_cast<std::size_t>(pad) - s.size(), ' ');
  if (s.size() > static_cast<std::size_t>(MaxLen)) s.resize(static_cast<std::size_t>(MaxLen));
  return s;
}
