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

}  // namespace

std::optional<Longint> TextToLong(std::string_view Text) {
  std::size_t i;
  const bool negative = ReadBlanksAndSign(Text, i);

  if (i < Text.size() && Text[i] == '$') {
    ++i;
    if (i == Text.size()) return std::nullopt;
    std::uint64_t pattern = 0;
    for (; i < Text.size(); ++i) {
      const int d = HexDigit(Text[i]);
      if (d < 0) return std::nullopt;
      pattern = pattern * 16 + static_cast<unsigned>(d);
      if (pattern > 0xFFFFFFFFu) return std::nullopt;
    }
    // The pattern read as a signed 32-bit value, negated in two's complement.
    std::uint32_t bits = static_cast<std::uint32_t>(pattern);
    if (negative) bits = 0u - bits;
    return static_cast<Longint>(bits);
  }

  if (i == Text.size()) return std::nullopt;
  // The magnitude may reach 2^31 for a negative value; stop before it can
  // exceed that, so the accumulation cannot overflow.
  constexpr std::int64_t kLimit = std::int64_t(MaxLongint) + 1;
  std::int64_t magnitude = 0;
  for (; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return std::nullopt;
  }
  if (negative) return static_cast<Longint>(-magnitude);
  if (magnitude > MaxLongint) return std::nullopt;
  return static_cast<Longint>(magnitude);
}
