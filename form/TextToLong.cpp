#include <cstdint>

#include "form/NumberStart.h"
#include "form/NumberText.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The hexadecimal digits after "$" as a 32-bit pattern, read as a signed
// value and negated in two's complement.
std::optional<Longint> ReadHex(std::string_view Digits, bool Negative) {
  if (Digits.empty()) return std::nullopt;
  std::uint64_t pattern = 0;
  for (const char c : Digits) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    pattern = pattern * 16 + static_cast<unsigned>(d);
    if (pattern > 0xFFFFFFFFu) return std::nullopt;
  }
  std::uint32_t bits = static_cast<std::uint32_t>(pattern);
  if (Negative) bits = 0u - bits;
  return static_cast<Longint>(bits);
}

// Decimal digits in the 32-bit range.
std::optional<Longint> ReadDecimal(std::string_view Digits, bool Negative) {
  if (Digits.empty()) return std::nullopt;
  // The magnitude may reach 2^31 for a negative value; stop before it can
  // exceed that, so the accumulation cannot overflow.
  constexpr std::int64_t kLimit = std::int64_t(MaxLongint) + 1;
  std::int64_t magnitude = 0;
  for (const char c : Digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return std::nullopt;
  }
  if (Negative) return static_cast<Longint>(-magnitude);
  if (magnitude > MaxLongint) return std::nullopt;
  return static_cast<Longint>(magnitude);
}

}  // namespace

std::optional<Longint> TextToLong(std::string_view Text) {
  std::size_t i;
  const bool negative = ReadBlanksAndSign(Text, i);
  if (i < Text.size() && Text[i] == '$') return ReadHex(Text.substr(i + 1), negative);
  return ReadDecimal(Text.substr(i), negative);
}
