#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "base/ExtendedParts.h"
#include "form/DecimalDigits.h"
#include "form/NumberText.h"

namespace {

constexpr int kDigits = 18;
constexpr int kExponentFormFrom = 36;  // decimal exponent of the first digit

// The fields to show: significand * 2^pow2, all digits zero for a zero
// significand.
struct Fields {
  T_ExtendedParts::Kind kind = T_ExtendedParts::Kind::Finite;
  bool negative = false;
  std::uint64_t significand = 0;
  int pow2 = 0;
};

// Where Extended is the x87 format, a stored pattern may hold fields that no
// arithmetic produces: a pseudo-denormal (zero exponent field, integer bit
// set) and an unnormal or pseudo-zero (nonzero exponent field, integer bit
// clear). Such a pattern is shown at the value of its fields, the integer bit
// as stored, and a zero exponent field gives zero digits. Only these are read
// from the bytes; every value arithmetic produces is taken apart by value.
bool OddX87Pattern(Extended Value, Fields& f) {
  if constexpr (std::is_same_v<Extended, long double> &&
                std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &Value, sizeof bytes);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    const unsigned top = bytes[8] | (unsigned(bytes[9]) << 8);
    const int exponent = static_cast<int>(top & 0x7FFFu);
    const bool integerBit = (significand >> 63) != 0;
    if (exponent == 0x7FFF || (exponent == 0) != integerBit) return false;
    f.negative = (top & 0x8000u) != 0;
    f.significand = exponent == 0 ? 0 : significand;
    f.pow2 = exponent - 16383 - 63;
    return true;
  } else {
    (void)Value;
    (void)f;
    return false;
  }
}

Fields FieldsOf(Extended Value) {
  Fields f;
  if (OddX87Pattern(Value, f)) return f;
  const T_ExtendedParts p = SplitExtended(Value);
  f.kind = p.kind;
  f.negative = p.negative;
  // Denormals have only zero digits, as zero has.
  if (p.pow2 + 64 >= std::numeric_limits<Extended>::min_exponent) {
    f.significand = p.significand;
    f.pow2 = p.pow2;
  }
  return f;
}

// A magnitude as 18 decimal digits d[0..17] with d[0] at 10^E. All digits
// zero for zero.
struct Decimal {
  std::array<int, kDigits> d{};
  int E = 0;
};

// Significand * 2^Pow2 to 18 significant digits, rounded to nearest with
// ties to even, computed exactly.
Decimal ToDecimal(std::uint64_t Significand, int Pow2) {
  T_DecimalDigits x = DecimalDigits(Significand, Pow2, kDigits);
  Decimal r;
  r.E = x.E;
  for (int i = kDigits - 1; i >= 0; --i) {
    r.d[static_cast<std::size_t>(i)] = static_cast<int>(x.digits % 10);
    x.digits /= 10;
  }
  return r;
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
  const Fields b = FieldsOf(Value);
  std::string s;
  if (b.kind == T_ExtendedParts::Kind::Infinite) {
    s = b.negative ? "-INF" : "INF";
  } else if (b.kind == T_ExtendedParts::Kind::NotANumber) {
    s = "NAN";
  } else {
    Decimal x;
    const int bits = 64 - std::countl_zero(b.significand);
    // Below 10^-(Decimals + 1) a fixed form shows only zeros: the exact
    // digits, costly far down the range, are not needed. 2^(pow2 + bits)
    // bounds the value; 3.33 > log2(10).
    const bool onlyZeros = Decimals >= 0 && b.pow2 + bits < -3.33 * (Decimals + 1) - 1;
    if (b.significand != 0 && !onlyZeros) x = ToDecimal(b.significand, b.pow2);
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
