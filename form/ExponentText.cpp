#include "form/ExponentText.h"

#include "base/ExtendedMath.h"
#include "base/ExtendedParts.h"

std::string ExponentText(bool Negative, const T_DecimalDigits& X, int Count) {
  char digits[40];
  T_Uint128 d = X.digits;
  for (int i = Count - 1; i >= 0; --i, d /= 10) digits[i] = static_cast<char>('0' + int(d % 10));
  std::string text;
  text.reserve(static_cast<std::size_t>(Count) + 8);
  if (Negative) text += '-';
  text += digits[0];
  if (Count > 1) {
    text += '.';
    text.append(digits + 1, static_cast<std::size_t>(Count - 1));
  }
  text += X.E < 0 ? "e-" : "e+";
  const int a = X.E < 0 ? -X.E : X.E;
  if (a >= 1000) text += static_cast<char>('0' + a / 1000);
  if (a >= 100) text += static_cast<char>('0' + a / 100 % 10);
  text += static_cast<char>('0' + a / 10 % 10);
  text += static_cast<char>('0' + a % 10);
  return text;
}

std::string ExponentText(Extended Value, int Count) {
  const T_ExtendedParts p = SplitExtended(Value);
  const std::string sign = ext::signbit(Value) ? "-" : "";
  if (p.kind == T_ExtendedParts::Kind::NotANumber) return sign + "nan";
  if (p.kind == T_ExtendedParts::Kind::Infinite) return sign + "inf";
  if (p.significand == 0) return ExponentText(ext::signbit(Value), T_DecimalDigits{0, 0}, Count);
  return ExponentText(p.negative, DecimalDigits(p.significand, p.pow2, Count), Count);
}
