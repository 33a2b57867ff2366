// The common start of both number grammars: leading blanks (the space
// only) and an optional sign.
#pragma once

#include <cstddef>
#include <string_view>

// Skips the blanks and the sign from the start of Text; Pos is left at the
// first character after them. True when the sign was "-".
inline bool ReadBlanksAndSign(std::string_view Text, std::size_t& Pos) {
  Pos = 0;
  while (Pos < Text.size() && Text[Pos] == ' ') ++Pos;
  if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) return Text[Pos++] == '-';
  return false;
}
