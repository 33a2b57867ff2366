/*
 * Builds the digits from last to first, adds the sign and then cuts the text to MaxLen.
 */
#include <cstdint>

#include "form/NumberText.h"

std::string LongToText(Longint Value, int MaxLen) {
  // The magnitude in 64 bits, so that -2147483648 needs no special case.
  std::int64_t magnitude = Value;
  const bool negative = magnitude < 0;
  if (negative) magnitude = -magnitude;
  std::string digits;
  // Runs at least once, so zero gives "0".
  do {
    digits.insert(digits.begin(), char('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits.insert(digits.begin(), '-');
  if (MaxLen < 0) MaxLen = 0;
  // Drops characters at the end: 123456 with MaxLen 5 becomes "12345".
  if (digits.size() > static_cast<std::size_t>(MaxLen))
    digits.resize(static_cast<std::size_t>(MaxLen));
  return digits;
}
