#include "tools/kvt-calc/Precies.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The C library's "%.20Le" converts exactly, by multi-precision arithmetic:
// up to 11 µs for a value below 1e-4000. Here the 21 digits come from the
// value times a power of ten in binary128 (113 bits, within about 1e-31 of
// the exact product, far inside the 1e-21 that separates the decimal
// candidates). Only when that product lies too near half a unit of its 21st
// digit, or its exponent guess misses, does the C library decide.
__extension__ typedef __float128 Quad;
__extension__ typedef unsigned __int128 U128;

// 5^i as Quad for 0 <= i < 64 * 80, each within about 80 units of its last
// place: 5^i = laag[i % 64] * hoog[i / 64].
struct Vijfmachten {
  Quad laag[64];
  Quad hoog[80];
  Vijfmachten() {
    laag[0] = 1;
    for (int i = 1; i < 64; ++i) laag[i] = laag[i - 1] * 5;
    hoog[0] = 1;
    const Quad stap = laag[63] * 5;
    for (int j = 1; j < 80; ++j) hoog[j] = hoog[j - 1] * stap;
  }
  Quad operator()(int i) const { return laag[i % 64] * hoog[i / 64]; }
};

const Vijfmachten& Vijf() {
  static const Vijfmachten v;
  return v;
}

// x times 2^s for a normal x whose result stays normal: the exponent field moved.
Quad TimesPowerOfTwo(Quad x, int s) {
  U128 bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int e = static_cast<int>((bits >> 112) & 0x7fff) + s;
  if (e <= 0 || e >= 0x7fff) return -1;  // out of range: the caller falls back
  bits = (bits & ~(U128(0x7fff) << 112)) | (U128(e) << 112);
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// m 2^e / 10^d times 10^20: the value's first 21 digits before the point
// when d is its decimal exponent.
Quad Scaled(std::uint64_t m, int e, int d) {
  const int q = d - 20;
  const Quad mm = static_cast<Quad>(m);
  const Quad v = q <= 0 ? mm * Vijf()(-q) : mm / Vijf()(q);
  return TimesPowerOfTwo(v, e - q);
}

std::string ViaSnprintf(Extended Value) {
  char text[64];
  const int len = std::snprintf(text, sizeof text, "%.20Le", Value);
  return std::string(text, len > 0 ? std::size_t(len) : 0);
}

}  // namespace

std::string PreciesText(Extended Value) {
  // Non-numbers, zero and values of moderate size, for which the C library's
  // own conversion is as fast (0.23 us for 0.5, against 0.41).
  const Extended grootte = std::fabs(Value);
  if (!std::isfinite(Value) || Value == 0 || (grootte >= 1e-20L && grootte < 1e20L))
    return ViaSnprintf(Value);
  const bool negatief = Value < 0;
  int exp2 = 0;
  const Extended f = std::frexp(grootte, &exp2);  // in [1/2, 1)
  const std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(f, 64));
  const int e = exp2 - 64;
  int d = static_cast<int>(std::floor(std::log10(grootte)));
  // Powers of five below 5^(64 * 80) cover every d a long double has, with
  // room for the guess to move by one.
  if (21 - d >= 64 * 80 || d - 19 >= 64 * 80) return ViaSnprintf(Value);
  const Quad onder = 1e20, boven = 1e21;
  Quad y = Scaled(m, e, d);
  if (y >= boven)
    y = Scaled(m, e, ++d);
  else if (y >= 0 && y < onder)
    y = Scaled(m, e, --d);
  if (!(y >= onder && y < boven)) return ViaSnprintf(Value);
  U128 digits = static_cast<U128>(y);
  const Quad rest = y - static_cast<Quad>(digits);
  if (rest > Quad(0.5) - Quad(1e-6) && rest < Quad(0.5) + Quad(1e-6)) return ViaSnprintf(Value);
  if (rest > Quad(0.5)) ++digits;
  const U128 grens = static_cast<U128>(boven);
  if (digits == grens) {
    digits = grens / 10;
    ++d;
  }
  // 21 digits as two 64-bit halves: the first 10 and the last 11.
  const std::uint64_t hoog = static_cast<std::uint64_t>(digits / 100000000000ULL);
  std::uint64_t laag = static_cast<std::uint64_t>(digits % 100000000000ULL);
  char cijfers[21];
  for (int i = 20; i >= 10; --i, laag /= 10) cijfers[i] = static_cast<char>('0' + laag % 10);
  std::uint64_t h = hoog;
  for (int i = 9; i >= 0; --i, h /= 10) cijfers[i] = static_cast<char>('0' + h % 10);
  std::string text;
  text.reserve(30);
  if (negatief) text += '-';
  text += cijfers[0];
  text += '.';
  text.append(cijfers + 1, 20);
  text += d < 0 ? "e-" : "e+";
  // The exponent with at least two digits.
  const int a = d < 0 ? -d : d;
  if (a >= 1000) text += static_cast<char>('0' + a / 1000);
  if (a >= 100) text += static_cast<char>('0' + a / 100 % 10);
  text += static_cast<char>('0' + a / 10 % 10);
  text += static_cast<char>('0' + a % 10);
  return text;
}
