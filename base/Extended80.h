// The x87 80-bit extended format in software: 64-bit significand with an
// explicit integer bit, 15-bit exponent, denormals, signed zeros, infinities
// and NaNs, every operation rounded to nearest with ties to even. On a target
// whose long double is another format this gives the same results bit for
// bit as the x87 hardware does natively.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

class Extended80 {
 public:
  __extension__ typedef unsigned __int128 Wide;

  constexpr Extended80() = default;
  constexpr Extended80(int Value) : Extended80(FromInt64(Value)) {}
  constexpr Extended80(long Value) : Extended80(FromInt64(Value)) {}
  constexpr Extended80(long long Value) : Extended80(FromInt64(Value)) {}
  constexpr Extended80(unsigned Value) : Extended80(FromUint64(false, Value)) {}
  constexpr Extended80(unsigned long Value) : Extended80(FromUint64(false, Value)) {}
  constexpr Extended80(unsigned long long Value) : Extended80(FromUint64(false, Value)) {}
  constexpr Extended80(double Value) : Extended80(FromDouble(Value)) {}
  constexpr Extended80(long double Value) : Extended80(FromLongDouble(Value)) {}

  // The fields as the x87 stores them.
  static constexpr Extended80 FromFields(bool Negative, unsigned Exponent,
                                         std::uint64_t Significand) {
    Extended80 x;
    x.sig_ = Significand;
    x.se_ = static_cast<std::uint16_t>((Negative ? 0x8000u : 0u) | (Exponent & 0x7FFFu));
    return x;
  }
  constexpr std::uint64_t Significand() const { return sig_; }
  constexpr unsigned ExponentField() const { return se_ & 0x7FFFu; }
  constexpr bool Negative() const { return (se_ & 0x8000u) != 0; }

  constexpr bool IsNan() const { return ExponentField() == 0x7FFF && (sig_ << 1) != 0; }
  constexpr bool IsInf() const { return ExponentField() == 0x7FFF && (sig_ << 1) == 0; }
  constexpr bool IsZero() const { return sig_ == 0 && ExponentField() != 0x7FFF; }

  explicit constexpr operator double() const { return ToDouble(); }
  explicit constexpr operator long double() const { return ToLongDouble(); }
  explicit constexpr operator long long() const {
    return static_cast<long long>(TruncMagnitude(63));
  }
  explicit constexpr operator long() const {
    return static_cast<long>(static_cast<long long>(*this));
  }
  explicit constexpr operator int() const {
    return static_cast<int>(static_cast<long long>(*this));
  }
  explicit constexpr operator unsigned long long() const {
    return static_cast<unsigned long long>(TruncMagnitude(64));
  }
  explicit constexpr operator unsigned long() const {
    return static_cast<unsigned long>(static_cast<unsigned long long>(*this));
  }
  explicit constexpr operator unsigned() const {
    return static_cast<unsigned>(static_cast<unsigned long long>(*this));
  }
  explicit constexpr operator bool() const { return !IsZero(); }

  constexpr Extended80 operator-() const {
    Extended80 x = *this;
    x.se_ ^= 0x8000u;
    return x;
  }
  constexpr Extended80 operator+() const { return *this; }

  friend constexpr Extended80 operator+(Extended80 A, Extended80 B) { return Add(A, B, false); }
  friend constexpr Extended80 operator-(Extended80 A, Extended80 B) { return Add(A, B, true); }
  friend constexpr Extended80 operator*(Extended80 A, Extended80 B) { return Mul(A, B); }
  friend constexpr Extended80 operator/(Extended80 A, Extended80 B) { return Div(A, B); }
  constexpr Extended80& operator+=(Extended80 B) { return *this = *this + B; }
  constexpr Extended80& operator-=(Extended80 B) { return *this = *this - B; }
  constexpr Extended80& operator*=(Extended80 B) { return *this = *this * B; }
  constexpr Extended80& operator/=(Extended80 B) { return *this = *this / B; }

  friend constexpr bool operator==(Extended80 A, Extended80 B) { return Order(A, B) == 0; }
  friend constexpr bool operator!=(Extended80 A, Extended80 B) { return Order(A, B) != 0; }
  friend constexpr bool operator<(Extended80 A, Extended80 B) { return Order(A, B) == -1; }
  friend constexpr bool operator>(Extended80 A, Extended80 B) { return Order(A, B) == 1; }
  friend constexpr bool operator<=(Extended80 A, Extended80 B) {
    const int o = Order(A, B);
    return o == -1 || o == 0;
  }
  friend constexpr bool operator>=(Extended80 A, Extended80 B) {
    const int o = Order(A, B);
    return o == 1 || o == 0;
  }

  static constexpr Extended80 Sqrt(Extended80 A);
  // Fraction in [1/2, 1) and the power of two, as std::frexp.
  static constexpr Extended80 Frexp(Extended80 A, int* Exp);
  static constexpr Extended80 Ldexp(Extended80 A, int Exp);
  static constexpr Extended80 Trunc(Extended80 A);
  static constexpr Extended80 Floor(Extended80 A);
  static constexpr Extended80 Ceil(Extended80 A);

  // Sig * 2^E (Sig > 0) rounded to the format; a set lowest bit of Sig may
  // stand for anything nonzero below it.
  static constexpr Extended80 Round(bool Negative, Wide Sig, int E) {
    return RoundPack(Negative, Sig, E);
  }

  static constexpr int kBias = 16383;
  static constexpr int kMaxField = 0x7FFF;

  // An IEEE binary128 value from its bits, rounded once; NaNs as the one
  // quiet NaN.
  static constexpr Extended80 FromBinary128(Wide Bits) {
    const bool negative = (Bits >> 127) != 0;
    const int field = static_cast<int>(Bits >> 112) & 0x7FFF;
    const Wide fraction = Bits & ((Wide(1) << 112) - 1);
    if (field == 0x7FFF) return fraction != 0 ? Nan() : Inf(negative);
    if (field == 0 && fraction == 0) return Zero(negative);
    // The same bias as this format; 112 fraction bits.
    if (field == 0) return RoundPack(negative, fraction, 1 - kBias - 112);
    return RoundPack(negative, fraction | (Wide(1) << 112), field - kBias - 112);
  }

 private:
  std::uint64_t sig_ = 0;  // with the explicit integer bit
  std::uint16_t se_ = 0;   // sign and biased exponent

  // A finite nonzero magnitude as significand * 2^exponent (the exponent of
  // the significand's last bit); denormals with fewer bits.
  struct Unpacked {
    std::uint64_t m;
    int e;
  };
  constexpr Unpacked Unpack() const {
    const int field = static_cast<int>(ExponentField());
    return {sig_, (field == 0 ? 1 : field) - kBias - 63};
  }

  static constexpr Extended80 Nan() { return FromFields(false, kMaxField, 0xC000000000000000ull); }
  static constexpr Extended80 Inf(bool Negative) {
    return FromFields(Negative, kMaxField, std::uint64_t(1) << 63);
  }
  static constexpr Extended80 Zero(bool Negative) { return FromFields(Negative, 0, 0); }

  // Rounds Sig * 2^E (Sig > 0; its lowest bit may stand for anything
  // nonzero below it) to the format, ties to even.
  static constexpr Extended80 RoundPack(bool Negative, Wide Sig, int E) {
    // Normalise: the top bit at 127.
    const int hiZeros = std::countl_zero(static_cast<std::uint64_t>(Sig >> 64));
    const int zeros =
        hiZeros < 64 ? hiZeros : 64 + std::countl_zero(static_cast<std::uint64_t>(Sig));
    Sig <<= zeros;
    E -= zeros;
    // Value = (Sig >> 64) * 2^(E + 64); the biased exponent of that.
    int field = E + 64 + kBias + 63;
    if (field <= 0) {
      // Denormal: shift into the fixed exponent of field 1.
      const int shift = 1 - field;
      if (shift >= 128)
        Sig = 1;  // only the sticky bit is left
      else
        Sig = (Sig >> shift) | ((Sig << (128 - shift)) != 0 ? 1 : 0);
      field = 0;
    }
    std::uint64_t m = static_cast<std::uint64_t>(Sig >> 64);
    const std::uint64_t rest = static_cast<std::uint64_t>(Sig);
    const std::uint64_t half = std::uint64_t(1) << 63;
    if (rest > half || (rest == half && (m & 1) != 0)) {
      ++m;
      if (m == 0) {  // carried out of 64 bits
        m = half;
        ++field;
      } else if (field == 0 && m == half) {
        field = 1;  // rounded up to the smallest normal
      }
    }
    if (field >= kMaxField) return Inf(Negative);
    return FromFields(Negative, static_cast<unsigned>(field), m);
  }

  static constexpr Extended80 FromUint64(bool Negative, std::uint64_t M) {
    if (M == 0) return Zero(Negative);
    return RoundPack(Negative, Wide(M), 0);
  }
  static constexpr Extended80 FromInt64(long long V) {
    return V < 0 ? FromUint64(true, 0 - static_cast<std::uint64_t>(V))
                 : FromUint64(false, static_cast<std::uint64_t>(V));
  }

  // A double, exactly: its 53 bits and its range fit.
  static constexpr Extended80 FromDouble(double V) {
    const auto bits = __builtin_bit_cast(std::uint64_t, V);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>(bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (field == 0x7FF) return fraction != 0 ? Nan() : Inf(negative);
    if (field == 0 && fraction == 0) return Zero(negative);
    if (field == 0) return RoundPack(negative, fraction, 1 - 1023 - 52);
    return RoundPack(negative, fraction | (std::uint64_t(1) << 52), field - 1023 - 52);
  }

  // Any long double: exact where it has at most 64 bits, rounded once
  // otherwise. Binary128 and double (the long double of most targets
  // without x87) are taken apart by their bits, which needs no long double
  // arithmetic: there that is software and slow, and a constant such as
  // 0.5L in a formula is converted each time it runs.
  static constexpr Extended80 FromLongDouble(long double V) {
    using Limits = std::numeric_limits<long double>;
    if constexpr (Limits::is_iec559 && Limits::digits == 113 && sizeof(long double) == 16)
      return FromBinary128(__builtin_bit_cast(Wide, V));
    if constexpr (Limits::is_iec559 && Limits::digits == 53 && sizeof(long double) == 8)
      return FromDouble(static_cast<double>(V));
    if (V != V) return Nan();
    // copysign rather than std::signbit, which not every C++ library makes
    // constexpr.
    const bool negative = __builtin_copysignl(1.0L, V) < 0;
    if (V < 0) V = -V;
    if (V == 0) return Zero(negative);
    if (V > std::numeric_limits<long double>::max()) return Inf(negative);
    int e = 0;
    if (std::is_constant_evaluated()) {
      // Bring V into [2^63, 2^64) by exact steps of powers of two.
      while (V >= 0x1p64L * 0x1p1000L) V *= 0x1p-1000L, e += 1000;
      while (V >= 0x1p64L) V *= 0.5L, ++e;
      while (V < 0x1p63L * 0x1p-1000L) V *= 0x1p1000L, e -= 1000;
      while (V < 0x1p63L) V *= 2, --e;
    } else {
      int exp2 = 0;
      V = std::ldexp(std::frexp(V, &exp2), 64);
      e = exp2 - 64;
    }
    const auto hi = static_cast<std::uint64_t>(V);
    long double rest = (V - static_cast<long double>(hi)) * 0x1p64L;
    const auto lo = static_cast<std::uint64_t>(rest);
    rest -= static_cast<long double>(lo);
    const Wide sig = (Wide(hi) << 64) | lo;
    // Two guard bits give room for the sticky bit below the 128 kept.
    return RoundPack(negative, (sig >> 1) | ((sig & 1) != 0 || rest != 0 ? 1 : 0), e - 63);
  }

  constexpr double ToDouble() const {
    if (IsNan())
      return Negative() ? -std::numeric_limits<double>::quiet_NaN()
                        : std::numeric_limits<double>::quiet_NaN();
    if (IsInf())
      return Negative() ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (sig_ == 0) return Negative() ? -0.0 : 0.0;
    auto [m, e] = Unpack();
    const int lead = 63 - std::countl_zero(m);
    const int top = e + lead;  // exponent of the leading bit
    int shift = lead - 52;     // bits dropped for 53 kept
    if (top < -1022) shift += -1022 - top;
    std::uint64_t r = m;
    if (shift > 0) {
      if (shift >= 64) {
        // Below half the smallest denormal unless exactly enough: rounds to 0
        // or the smallest one.
        r = (shift == 64 && m > (std::uint64_t(1) << 63)) ? 1 : 0;
      } else {
        const std::uint64_t dropped = m & ((std::uint64_t(1) << shift) - 1);
        const std::uint64_t half = std::uint64_t(1) << (shift - 1);
        r = m >> shift;
        if (dropped > half || (dropped == half && (r & 1) != 0)) ++r;
      }
      e += shift;
    }
    double d = static_cast<double>(r);  // exact: at most 2^53
    // Scale by 2^e exactly (the result lies on the double grid).
    while (e > 0) {
      const int s = e > 1000 ? 1000 : e;
      d *= PowerOfTwo(s);
      e -= s;
    }
    while (e < 0) {
      const int s = e < -1000 ? 1000 : -e;
      // Divide in two steps where the end result is denormal: each exact.
      d /= PowerOfTwo(s);
      e += s;
    }
    return Negative() ? -d : d;
  }
  static constexpr double PowerOfTwo(int S) {
    double p = 1;
    double b = 2;
    for (; S > 0; S >>= 1, b *= b)
      if (S & 1) p *= b;
    return p;
  }

  constexpr long double ToLongDouble() const {
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    if (IsNan()) return Negative() ? -nan : nan;
    if (IsInf()) return Negative() ? -inf : inf;
    if (sig_ == 0) return Negative() ? -0.0L : 0.0L;
    auto [m, e] = Unpack();
    // Every Extended80 value is exact in the x87 format and in binary128.
    long double v = static_cast<long double>(m);
    if (std::is_constant_evaluated()) {
      for (; e > 0; --e) v *= 2;
      for (; e < 0; ++e) v *= 0.5L;
    } else {
      v = std::ldexp(v, e);
    }
    return Negative() ? -v : v;
  }

  // The magnitude truncated to a whole number of at most Bits bits.
  constexpr std::uint64_t TruncMagnitude(int Bits) const {
    if (IsNan() || IsInf() || sig_ == 0) return 0;
    auto [m, e] = Unpack();
    std::uint64_t r = 0;
    if (e >= 0)
      r = e >= Bits ? 0 : m << e;
    else
      r = e <= -64 ? 0 : m >> -e;
    return Negative() ? 0 - r : r;
  }

  // -1, 0, 1, or 2 when unordered.
  static constexpr int Order(Extended80 A, Extended80 B) {
    if (A.IsNan() || B.IsNan()) return 2;
    if (A.sig_ == 0 && B.sig_ == 0 && !A.IsInf() && !B.IsInf()) return 0;
    // Sign-magnitude: exponent field, then significand.
    const auto mag = [](Extended80 x) { return (Wide(x.ExponentField()) << 64) | x.sig_; };
    const Wide a = mag(A), b = mag(B);
    if (A.Negative() != B.Negative()) return A.Negative() ? -1 : 1;
    const int o = a < b ? -1 : a > b ? 1 : 0;
    return A.Negative() ? -o : o;
  }

  static constexpr Extended80 Add(Extended80 A, Extended80 B, bool Subtract) {
    if (Subtract) B.se_ ^= 0x8000u;
    if (A.IsNan() || B.IsNan()) return Nan();
    if (A.IsInf() || B.IsInf()) {
      if (A.IsInf() && B.IsInf() && A.Negative() != B.Negative()) return Nan();
      return A.IsInf() ? A : B;
    }
    if (A.sig_ == 0 && B.sig_ == 0) return Zero(A.Negative() && B.Negative());
    if (A.sig_ == 0) return B;
    if (B.sig_ == 0) return A;
    auto [ma, ea] = A.Unpack();
    auto [mb, eb] = B.Unpack();
    bool na = A.Negative(), nb = B.Negative();
    if (ea < eb || (ea == eb && ma < mb)) {
      std::swap(ma, mb);
      std::swap(ea, eb);
      std::swap(na, nb);
    }
    // 62 guard bits below, one bit of room above for the carry.
    Wide a = Wide(ma) << 62, b = Wide(mb) << 62;
    const int d = ea - eb;
    if (d >= 127)
      b = 1;
    else if (d > 0)
      b = (b >> d) | ((b << (128 - d)) != 0 ? 1 : 0);
    const Wide sum = na == nb ? a + b : a - b;
    if (sum == 0) return Zero(false);
    return RoundPack(na, sum, ea - 62);
  }

  static constexpr Extended80 Mul(Extended80 A, Extended80 B) {
    const bool negative = A.Negative() != B.Negative();
    if (A.IsNan() || B.IsNan()) return Nan();
    if (A.IsInf() || B.IsInf()) {
      if (A.sig_ == 0 || B.sig_ == 0) return Nan();
      return Inf(negative);
    }
    if (A.sig_ == 0 || B.sig_ == 0) return Zero(negative);
    const auto [ma, ea] = A.Unpack();
    const auto [mb, eb] = B.Unpack();
    const Wide p = Wide(ma) * mb;
    // The product is exact: no sticky bit is needed.
    return RoundPack(negative, p, ea + eb);
  }

  static constexpr Extended80 Div(Extended80 A, Extended80 B) {
    const bool negative = A.Negative() != B.Negative();
    if (A.IsNan() || B.IsNan()) return Nan();
    if (A.IsInf()) return B.IsInf() ? Nan() : Inf(negative);
    if (B.IsInf()) return Zero(negative);
    if (B.sig_ == 0) return A.sig_ == 0 ? Nan() : Inf(negative);
    if (A.sig_ == 0) return Zero(negative);
    auto [ma, ea] = A.Unpack();
    auto [mb, eb] = B.Unpack();
    const int za = std::countl_zero(ma), zb = std::countl_zero(mb);
    ma <<= za;
    ea -= za;
    mb <<= zb;
    eb -= zb;
    const Wide n = Wide(ma) << 64;
    const Wide q = n / mb;
    const Wide r = n % mb;
    const Wide r2 = r << 2;
    const Wide q2 = r2 / mb;
    const Wide r3 = r2 % mb;
    const Wide sig = (((q << 2) | q2) << 1) | (r3 != 0 ? 1 : 0);
    return RoundPack(negative, sig, ea - eb - 64 - 3);
  }
};

constexpr Extended80 Extended80::Sqrt(Extended80 A) {
  if (A.IsNan()) return Nan();
  if (A.sig_ == 0) return A;  // keeps the sign of zero
  if (A.Negative()) return Nan();
  if (A.IsInf()) return A;
  auto [m, e] = A.Unpack();
  const int z = std::countl_zero(m);
  m <<= z;
  e -= z;
  // Radicand M in [2^126, 2^128) with an even exponent: M = m * 2^64 or 2^63.
  Wide M = Wide(m) << 64;
  int em = e - 64;
  if (em % 2 != 0) {
    M >>= 1;
    em += 1;
  }
  // r = floor(sqrt(M)), rem = M - r^2: a double's root (53 bits, the same
  // on every IEEE target), one Newton step, then exact correction.
  Wide r;
  if (std::is_constant_evaluated()) {
    r = 0;
    for (Wide bit = Wide(1) << 63; bit != 0; bit >>= 1)
      if ((r + bit) * (r + bit) <= M) r += bit;
  } else {
    const Wide r0 = static_cast<Wide>(std::sqrt(static_cast<double>(M)));
    r = (r0 + M / r0) >> 1;
    // Keep r^2 within 128 bits: r < 2^64.
    if (r >> 64) r = ~std::uint64_t(0);
    while (r * r > M) --r;
    while ((r + 1) >> 64 == 0 && (r + 1) * (r + 1) <= M) ++r;
  }
  const Wide rem = M - r * r;
  // sqrt(M) lies in [r, r+1) and is never r + 1/2: up when rem > r.
  std::uint64_t root = static_cast<std::uint64_t>(r);
  int er = em / 2;
  if (rem > r) {
    ++root;
    if (root == 0) {
      root = std::uint64_t(1) << 63;
      ++er;
    }
  }
  return RoundPack(false, Wide(root) << 64, er - 64);
}

constexpr Extended80 Extended80::Frexp(Extended80 A, int* Exp) {
  *Exp = 0;
  if (A.IsNan() || A.IsInf() || A.sig_ == 0) return A;
  auto [m, e] = A.Unpack();
  const int z = std::countl_zero(m);
  *Exp = e + 64 - z;
  return FromFields(A.Negative(), kBias - 1, m << z);
}

constexpr Extended80 Extended80::Ldexp(Extended80 A, int Exp) {
  if (A.IsNan() || A.IsInf() || A.sig_ == 0) return A;
  const auto [m, e] = A.Unpack();
  // Clamp far beyond the range so the sum cannot overflow an int.
  const int s = Exp > 40000 ? 40000 : Exp < -40000 ? -40000 : Exp;
  return RoundPack(A.Negative(), Wide(m) << 64, e + s - 64);
}

constexpr Extended80 Extended80::Trunc(Extended80 A) {
  if (A.IsNan() || A.IsInf() || A.sig_ == 0) return A;
  const auto [m, e] = A.Unpack();
  if (e >= 0) return A;
  if (e <= -64) return Zero(A.Negative());
  const std::uint64_t w = (m >> -e) << -e;
  return w == 0 ? Zero(A.Negative()) : RoundPack(A.Negative(), Wide(w) << 64, e - 64);
}

constexpr Extended80 Extended80::Floor(Extended80 A) {
  const Extended80 t = Trunc(A);
  return A.Negative() && t != A ? t - Extended80(1) : t;
}

constexpr Extended80 Extended80::Ceil(Extended80 A) {
  const Extended80 t = Trunc(A);
  if (!A.Negative() && t != A) return t + Extended80(1);
  return t;
}

// The functions of <cmath> for the type, found by argument-dependent lookup.
constexpr Extended80 sqrt(Extended80 A) { return Extended80::Sqrt(A); }
constexpr Extended80 frexp(Extended80 A, int* Exp) { return Extended80::Frexp(A, Exp); }
constexpr Extended80 ldexp(Extended80 A, int Exp) { return Extended80::Ldexp(A, Exp); }
constexpr Extended80 scalbn(Extended80 A, int Exp) { return Extended80::Ldexp(A, Exp); }
constexpr Extended80 trunc(Extended80 A) { return Extended80::Trunc(A); }
constexpr Extended80 floor(Extended80 A) { return Extended80::Floor(A); }
constexpr Extended80 ceil(Extended80 A) { return Extended80::Ceil(A); }
constexpr Extended80 fabs(Extended80 A) {
  return Extended80::FromFields(false, A.ExponentField(), A.Significand());
}
constexpr bool isnan(Extended80 A) { return A.IsNan(); }
constexpr bool isinf(Extended80 A) { return A.IsInf(); }
constexpr bool isfinite(Extended80 A) { return A.ExponentField() != 0x7FFF; }
constexpr bool signbit(Extended80 A) { return A.Negative(); }

template <>
struct std::numeric_limits<Extended80> {
 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool has_denorm_loss = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;
  static constexpr Extended80 min() noexcept {
    return Extended80::FromFields(false, 1, std::uint64_t(1) << 63);
  }
  static constexpr Extended80 lowest() noexcept { return -max(); }
  static constexpr Extended80 max() noexcept {
    return Extended80::FromFields(false, 0x7FFE, ~std::uint64_t(0));
  }
  static constexpr Extended80 epsilon() noexcept {
    return Extended80::FromFields(false, 16383 - 63, std::uint64_t(1) << 63);
  }
  static constexpr Extended80 round_error() noexcept { return Extended80(0.5); }
  static constexpr Extended80 infinity() noexcept {
    return Extended80::FromFields(false, 0x7FFF, std::uint64_t(1) << 63);
  }
  static constexpr Extended80 quiet_NaN() noexcept {
    return Extended80::FromFields(false, 0x7FFF, 0xC000000000000000ull);
  }
  static constexpr Extended80 signaling_NaN() noexcept {
    return Extended80::FromFields(false, 0x7FFF, 0xA000000000000000ull);
  }
  static constexpr Extended80 denorm_min() noexcept { return Extended80::FromFields(false, 0, 1); }
};
