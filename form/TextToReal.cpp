#include <cmath>
#include <cstdint>

#include "base/ExtendedMath.h"
#include "form/NumberStart.h"
#include "form/NumberText.h"
#include "form/PowerOfTen.h"

namespace {

constexpr Longint kMaxExponent = 4998;
// More digits after the point than any finite power of ten can scale;
// counting stops here so the count cannot overflow.
constexpr std::int64_t kMaxFractionDigits = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits before and after the point as one whole number (each step
// rounds once), and how many of them follow the point.
struct Mantissa {
  Extended Digits = 0.0L;
  std::int64_t FractionDigits = 0;
};

// Reads the digits and the point from Text at i on; nullopt when there is
// no digit.
std::optional<Mantissa> ReadMantissa(std::string_view Text, std::size_t& i) {
  const std::size_t start = i;
  Mantissa m;
  for (; i < Text.size() && IsDigit(Text[i]); ++i)
    m.Digits = m.Digits * 10.0L + static_cast<Extended>(Text[i] - '0');
  if (i < Text.size() && Text[i] == '.') {
    for (++i; i < Text.size() && IsDigit(Text[i]); ++i) {
      m.Digits = m.Digits * 10.0L + static_cast<Extended>(Text[i] - '0');
      if (m.FractionDigits < kMaxFractionDigits) ++m.FractionDigits;
    }
  }
  if (i == start) return std::nullopt;
  return m;
}

// Reads "E" and an integer in the exponent's range up to the end of Text,
// or nothing; nullopt when the exponent is bad.
std::optional<Longint> ReadExponent(std::string_view Text, std::size_t& i) {
  if (i == Text.size() || (Text[i] != 'E' && Text[i] != 'e')) return 0;
  ++i;
  // TextToLong skips blanks, which may not follow the "E".
  if (i == Text.size() || Text[i] == ' ') return std::nullopt;
  const std::optional<Longint> e = TextToLong(Text.substr(i));
  if (!e || *e < -kMaxExponent || *e > kMaxExponent) return std::nullopt;
  i = Text.size();
  return e;
}

// One multiplication or division by a power of ten; nullopt when the
// value leaves the range. A zero mantissa stays zero whatever the exponent
// (zero times an infinite power would not be a number).
std::optional<Extended> Scaled(Extended Digits, std::int64_t Power) {
  if (Digits == 0.0L) return 0.0L;
  const Extended value = Power >= 0 ? Digits * PowerOfTen(Power) : Digits / PowerOfTen(-Power);
  if (!ext::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Extended> TextToReal(std::string_view Text) {
  std::size_t i;
  const bool negative = ReadBlanksAndSign(Text, i);
  const std::optional<Mantissa> mantissa = ReadMantissa(Text, i);
  if (!mantissa) return std::nullopt;
  const std::optional<Longint> exponent = ReadExponent(Text, i);
  if (!exponent || i != Text.size()) return std::nullopt;
  const std::optional<Extended> value =
      Scaled(mantissa->Digits, std::int64_t(*exponent) - mantissa->FractionDigits);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}
