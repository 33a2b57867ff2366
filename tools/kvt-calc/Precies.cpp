#include "tools/kvt-calc/Precies.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/ExtendedParts.h"
#include "form/DecimalDigits.h"
#include "form/ExponentText.h"

namespace {

constexpr int kDigits = 21;

// The 21 digits come from the value times a power of ten in binary128 (113
// bits, within about 1e-31 of the exact product, far inside the 1e-21 that
// separates the decimal candidates). Only when that product lies too near
// half a unit of its 21st digit, or its exponent guess misses, are they
// computed exactly, which far down the range costs some microseconds.
#if defined(__SIZEOF_FLOAT128__)
__extension__ typedef __float128 Quad;
#define KVT_PRECIES_QUAD 1
#elif LDBL_MANT_DIG == 113
typedef long double Quad;
#define KVT_PRECIES_QUAD 1
#endif

#ifdef KVT_PRECIES_QUAD
static_assert(sizeof(Quad) == 16, "Quad is IEEE binary128");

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

// x times 2^s for a normal x whose result stays normal: the exponent field
// of the IEEE binary128 format moved.
Quad TimesPowerOfTwo(Quad x, int s) {
  __extension__ typedef unsigned __int128 U128;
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

// The 21 digits of m 2^e when binary128 decides them surely.
bool QuadDigits(std::uint64_t m, int e, T_DecimalDigits& out) {
  // The value lies in [2^(e+63), 2^(e+64)): d is this guess or one above.
  int d = static_cast<int>(std::floor((e + 63) * 0.30102999566398120));
  // Powers of five below 5^(64 * 80) cover every d an Extended has, with
  // room for the guess to move by one.
  if (21 - d >= 64 * 80 || d - 19 >= 64 * 80) return false;
  const Quad onder = 1e20, boven = 1e21;
  Quad y = Scaled(m, e, d);
  if (y >= boven)
    y = Scaled(m, e, ++d);
  else if (y >= 0 && y < onder)
    y = Scaled(m, e, --d);
  if (!(y >= onder && y < boven)) return false;
  T_Uint128 digits = static_cast<T_Uint128>(y);
  const Quad rest = y - static_cast<Quad>(digits);
  if (rest > Quad(0.5) - Quad(1e-6) && rest < Quad(0.5) + Quad(1e-6)) return false;
  if (rest > Quad(0.5)) ++digits;
  if (digits == PowerOfTen128(kDigits)) {
    digits = PowerOfTen128(kDigits - 1);
    ++d;
  }
  out = {digits, d};
  return true;
}
#endif

}  // namespace

// As the C library's "%.20Le" writes it.
std::string PreciesText(Extended Value) {
#ifdef KVT_PRECIES_QUAD
  const T_ExtendedParts p = SplitExtended(Value);
  T_DecimalDigits x;
  if (p.kind == T_ExtendedParts::Kind::Finite && p.significand != 0 &&
      QuadDigits(p.significand, p.pow2, x))
    return ExponentText(p.negative, x, kDigits);
#endif
  return ExponentText(Value, kDigits);
}
