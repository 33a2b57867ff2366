// The number formats of the form: what the user may type and what the
// form shows. Pure functions without state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/KVTTypes.h"

// Decimal digits, "-" for a negative value, no blanks; only the first
// MaxLen characters are kept.
std::string LongToText(Longint Value, int MaxLen);

// Value with Decimals decimals, rounded half away from zero on its
// 18-digit decimal form; "INF", "-INF" and "NAN" for the special values;
// exponent form from 1E36 on. Padded on the left with blanks to
// min(Width, MaxLen), then cut to MaxLen characters.
std::string RealToText(Extended Value, int Width, int Decimals, int MaxLen);

// Leading blanks, an optional sign, then decimal digits or "$" and
// hexadecimal digits (a 32-bit pattern), and nothing after them. Empty
// when the text is not a valid 32-bit integer.
std::optional<Longint> TextToLong(std::string_view Text);

// Leading blanks, an optional sign, digits with an optional "." and more
// digits, an optional exponent "E" or "e" with an integer as TextToLong
// reads it (without blanks) in -4998..4998, and nothing after it. Empty
// when the text is not valid or its value lies beyond the Extended range;
// a value too small for the range becomes zero or a denormal.
std::optional<Extended> TextToReal(std::string_view Text);
