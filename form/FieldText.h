// The text fields of the transfer buffer: a null-ended text in a field of
// fixed size. A field read from the controls (or handed in from outside)
// need not hold a null; it is never read past its end.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// The text in Field: up to the first null, or all of it.
template <std::size_t N>
std::string_view FieldText(const char (&Field)[N]) {
  return std::string_view(Field, strnlen(Field, N));
}

// Stores Text in Field, at most N - 1 characters, then nulls.
template <std::size_t N>
void StoreText(char (&Field)[N], const std::string& Text) {
  const std::size_t len = Text.size() < N - 1 ? Text.size() : N - 1;
  std::memcpy(Field, Text.data(), len);
  std::memset(Field + len, 0, N - len);
}
