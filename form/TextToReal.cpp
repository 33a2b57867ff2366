#include <cmath>
#include <cstdint>

#include "form/NumberStart.h"
#include "form/NumberText.h"
#include "form/PowerOfTen.h"

namespace {

constexpr Longint kMaxExponent = 4998;
// More digits after the point than any finite power of ten can scale;
// counting stops here so the count cannot overflow.
constexpr std::int64_t kMaxFractionDigits = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Extended> TextToReal(std::string_view Text) {
  std::size_t i;
  const bool negative = ReadBlanksAndSign(Text, i);

  // The mantissa's digits as one whole number; each step rounds once.
  const std::size_t mantissaStart = i;
  Extended mantissa = 0.0L;
  for (; i < Text.size() && IsDigit(Text[i]); ++i)
    mantissa = mantissa * 10.0L + static_cast<Extended>(Text[i] - '0');
  std::int64_t fractionDigits = 0;
  if (i < Text.size() && Text[i] == '.') {
    for (++i; i < Text.size() && IsDigit(Text[i]); ++i) {
      mantissa = mantissa * 10.0L + static_cast<Extended>(Text[i] - '0');
      if (fractionDigits < kMaxFractionDigits) ++fractionDigits;
    }
  }
  if (i == mantissaStart) return std::nullopt;

  Longint exponent = 0;
  if (i < Text.size() && (Text[i] == 'E' || Text[i] == 'e')) {
    ++i;
    // TextToLong skips blanks, which may not follow the "E".
    if (i == Text.size() || Text[i] == ' ') return std::nullopt;
    const std::optional<Longint> e = TextToLong(Text.substr(i));
    if (!e || *e < -kMaxExponent || *e > kMaxExponent) return std::nullopt;
    exponent = *e;
    i = Text.size();
  }
  if (i != Text.size()) return std::nullopt;

  // One multiplication or division by a power of ten. A zero mantissa
  // stays zero whatever the exponent (zero times an infinite power would
  // not be a number).
  Extended value = 0.0L;
  if (mantissa != 0.0L) {
    const std::int64_t scale = std::int64_t(exponent) - fractionDigits;
    value = scale >= 0 ? mantissa * PowerOfTen(scale) : mantissa / PowerOfTen(-scale);
    if (!std::isfinite(value)) return std::nullopt;
  }
  return negative ? -value : value;
}
