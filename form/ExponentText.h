// A value in exponent form as C's printf writes it with "%.*Le":
// d.ddde+XX, the exponent with at least two digits, "inf", "nan" and
// signed zero; the digits computed exactly, on every target.
#pragma once

#include <string>

#include "base/KVTTypes.h"
#include "form/DecimalDigits.h"

// Count significant digits (1 to 36), rounded to nearest with ties to even.
std::string ExponentText(Extended Value, int Count);

// The text of digits already found: Count digits of X, signed.
std::string ExponentText(bool Negative, const T_DecimalDigits& X, int Count);
