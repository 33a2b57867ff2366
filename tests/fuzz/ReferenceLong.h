// An integer parser written the plain way, to hold TextToLong against: the
// digits as a decimal or hexadecimal string without leading zeros, whose
// length and magnitude decide the range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/KVTTypes.h"

inline std::optional<Longint> ReferenceTextToLong(std::string_view Text) {
  std::size_t i = Text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (Text[i] == '+' || Text[i] == '-') negative = Text[i++] == '-';
  const bool hex = i < Text.size() && Text[i] == '$';
  if (hex) ++i;
  std::string digits(Text.substr(i));
  if (digits.empty()) return std::nullopt;
  const std::string_view allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
  if (digits.find_first_not_of(allowed) != std::string::npos) return std::nullopt;
  digits.erase(0, digits.find_first_not_of('0'));

  if (hex) {
    if (digits.size() > 8) return std::nullopt;
    std::uint32_t bits = digits.empty() ? 0 : std::uint32_t(std::stoul(digits, nullptr, 16));
    if (negative) bits = ~bits + 1;
    return static_cast<Longint>(bits);
  }
  if (digits.size() > 10) return std::nullopt;
  const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
  const long long value = negative ? -magnitude : magnitude;
  if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
  return static_cast<Longint>(value);
}
