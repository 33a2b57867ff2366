#include "base/Extended80Math.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>

namespace {

using Wide = Extended80::Wide;

// A working number: (-1)^neg * m * 2^(e - 127), m with its top bit at 127,
// or m = 0 for zero. Products and sums are truncated to 128 bits.
struct Q {
  bool neg = false;
  Wide m = 0;
  int e = 0;
};

std::uint64_t Hi(Wide x) { return static_cast<std::uint64_t>(x >> 64); }
std::uint64_t Lo(Wide x) { return static_cast<std::uint64_t>(x); }

int LeadingZeros(Wide x) {
  const int h = std::countl_zero(Hi(x));
  return h < 64 ? h : 64 + std::countl_zero(Lo(x));
}

Q Normal(bool Negative, Wide M, int E) {
  if (M == 0) return {};
  const int z = LeadingZeros(M);
  return {Negative, M << z, E - z};
}

Q FromExtended(Extended80 X) {
  const int field = static_cast<int>(X.ExponentField());
  // X = sig * 2^((field or 1) - 16383 - 63): the top of a 64-bit number at 63.
  return Normal(X.Negative(), Wide(X.Significand()) << 64,
                (field == 0 ? 1 : field) - Extended80::kBias);
}

Q FromInt(std::int64_t V) {
  const bool negative = V < 0;
  const std::uint64_t u =
      negative ? 0 - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
  return Normal(negative, Wide(u) << 64, 63);
}

Extended80 ToExtended(const Q& X) {
  if (X.m == 0) return Extended80(0);
  // Truncation left the value a little low: the lowest bit stands in as
  // sticky, so a true tie at 64 bits cannot be mistaken for one.
  return Extended80::Round(X.neg, X.m | 1, X.e - 127);
}

Q Mul(const Q& A, const Q& B) {
  if (A.m == 0 || B.m == 0) return {};
  const Wide ll = Wide(Lo(A.m)) * Lo(B.m), lh = Wide(Lo(A.m)) * Hi(B.m);
  const Wide hl = Wide(Hi(A.m)) * Lo(B.m), hh = Wide(Hi(A.m)) * Hi(B.m);
  const Wide mid = (ll >> 64) + Lo(lh) + Lo(hl);
  Wide top = hh + (lh >> 64) + (hl >> 64) + (mid >> 64);  // bits 128..255
  int e = A.e + B.e + 1;
  if ((top >> 127) == 0) {
    top = (top << 1) | (Lo(mid) >> 63);
    --e;
  }
  return {A.neg != B.neg, top, e};
}

Q Add(Q A, Q B) {
  if (A.m == 0) return B;
  if (B.m == 0) return A;
  if (A.e < B.e || (A.e == B.e && A.m < B.m)) std::swap(A, B);
  const int d = A.e - B.e;
  // One bit of room for a carry.
  const Wide a = A.m >> 1, b = d + 1 >= 128 ? 0 : B.m >> (d + 1);
  if (A.neg == B.neg) return Normal(A.neg, a + b, A.e + 1);
  return Normal(A.neg, a - b, A.e + 1);
}

Q Neg(Q A) {
  A.neg = !A.neg;
  return A;
}

Q Scale(Q A, int S) {
  if (A.m != 0) A.e += S;
  return A;
}

// 1 / B by Newton's iteration from double precision: 53, 106, then the
// full width.
Q Reciprocal(Q B) {
  const bool negative = B.neg;
  B.neg = false;
  const double top = static_cast<double>(Hi(B.m)) * 0x1p-63;  // in [1, 2)
  Q y = Scale(FromExtended(Extended80(1 / top)), -B.e);
  const Q two = FromInt(2);
  for (int i = 0; i < 2; ++i) {
    Q by = Mul(B, y);
    y = Mul(y, Add(two, Neg(by)));
  }
  y.neg = negative;
  return y;
}

Q Div(const Q& A, const Q& B) { return Mul(A, Reciprocal(B)); }

// sqrt A for A > 0: the software format's root, then one Newton step.
Q SqrtQ(const Q& A) {
  const Q s0 = FromExtended(sqrt(ToExtended(A)));
  return Scale(Add(s0, Div(A, s0)), -1);
}

Q Factorial(int K) {
  Q f = FromInt(1);
  for (int i = 2; i <= K; ++i) f = Mul(f, FromInt(i));
  return f;
}

Q Constant(std::uint64_t Hi64, std::uint64_t Lo64, int E) {
  return {false, (Wide(Hi64) << 64) | Lo64, E};
}

const Q kLn2 = Constant(0xb17217f7d1cf79abull, 0xc9e3b39803f2f6afull, -1);
const Q kHalfPi = Constant(0xc90fdaa22168c234ull, 0xc4c6628b80dc1cd1ull, 0);
const Q kInvLn10 = Constant(0xde5bd8a937287195ull, 0x355baaafad33dc32ull, -2);

// 1/k! for k = 0..kExpTerms - 1, and 1/(2k+1) for the atanh series.
constexpr int kExpTerms = 14;
constexpr int kAtanhTerms = 26;

struct Tables {
  std::array<Q, kExpTerms> inverseFactorial;
  std::array<Q, kAtanhTerms> inverseOdd;
  Tables() {
    Q f = FromInt(1);
    for (int k = 0; k < kExpTerms; ++k) {
      if (k > 0) f = Div(f, FromInt(k));
      inverseFactorial[static_cast<std::size_t>(k)] = f;
    }
    for (int k = 0; k < kAtanhTerms; ++k)
      inverseOdd[static_cast<std::size_t>(k)] = Reciprocal(FromInt(2 * k + 1));
  }
};

const Tables& T() {
  static const Tables t;
  return t;
}

// e^R - 1 for |R| <= 1/2^10 by its Taylor series.
Q Expm1Small(const Q& R) {
  const auto& c = T().inverseFactorial;
  Q sum = c[kExpTerms - 1];
  for (int k = kExpTerms - 2; k >= 1; --k) sum = Add(Mul(sum, R), c[static_cast<std::size_t>(k)]);
  return Mul(sum, R);
}

// e^X - 1 for |X| <= 0.36: the series on X / 2^10, then (1 + u)^2 - 1 =
// u (2 + u) ten times, keeping the relative precision for tiny X.
Q Expm1Reduced(const Q& X) {
  Q u = Expm1Small(Scale(X, -10));
  const Q two = FromInt(2);
  for (int i = 0; i < 10; ++i) u = Mul(u, Add(two, u));
  return u;
}

// 2 atanh(S) for |S| <= 0.172 (log((1 + S) / (1 - S))).
Q TwoAtanh(const Q& S) {
  const auto& c = T().inverseOdd;
  const Q s2 = Mul(S, S);
  Q sum = c[kAtanhTerms - 1];
  for (int k = kAtanhTerms - 2; k >= 0; --k)
    sum = Add(Mul(sum, s2), c[static_cast<std::size_t>(k)]);
  return Scale(Mul(sum, S), 1);
}

// log X for X > 0: X = m 2^k with m in [1/sqrt 2, sqrt 2).
Q LogQ(Q X) {
  int k = X.e;
  X.e = 0;  // in [1, 2)
  // sqrt 2 = 1.0110101000001...b: above it, take m / 2.
  if (X.m > (Wide(0xb504f333f9de6484ull) << 64)) {
    X.e = -1;
    ++k;
  }
  const Q one = FromInt(1);
  const Q s = Div(Add(X, Neg(one)), Add(X, one));
  return Add(Mul(FromInt(k), kLn2), TwoAtanh(s));
}

// e^X: X = k ln 2 + r, e^r - 1 with the reduction above, the power of two
// applied by the final rounding (denormals included).
Extended80 ExpQ(const Q& X, bool Minus1) {
  const double approx = static_cast<double>(ToExtended(X));
  if (approx > 11357) return std::numeric_limits<Extended80>::infinity();
  if (approx < -11400) return Minus1 ? Extended80(-1) : Extended80(0);
  const auto k = static_cast<std::int64_t>(approx * 1.4426950408889634 + (approx < 0 ? -0.5 : 0.5));
  const Q r = Add(X, Neg(Mul(FromInt(k), kLn2)));
  const Q em1 = Expm1Reduced(r);
  if (Minus1) {
    if (k == 0) return ToExtended(em1);
    // 2^k (1 + em1) - 1.
    return ToExtended(Add(Scale(Add(FromInt(1), em1), static_cast<int>(k)), FromInt(-1)));
  }
  Q e = Add(FromInt(1), em1);
  e.e += static_cast<int>(k);
  return ToExtended(e);
}

// sin R (Cosine false) or cos R for |R| <= pi/4 by their Taylor series.
Q SinCosSmall(const Q& R, bool Cosine) {
  const auto& c = T().inverseFactorial;
  const Q r2 = Mul(R, R);
  // Terms up to R^27 / 27!; the factorials beyond the table by division.
  Q sum = FromInt(0);
  for (int k = 27 - (Cosine ? 1 : 0); k >= 0; k -= 2) {
    Q term = k < kExpTerms ? c[static_cast<std::size_t>(k)] : Reciprocal(Factorial(k));
    if ((k / 2) % 2 != 0) term = Neg(term);
    sum = Add(Mul(sum, r2), term);
  }
  return Cosine ? sum : Mul(sum, R);
}

Extended80 SinCos(Extended80 X, bool Cosine) {
  if (isnan(X) || isinf(X)) return std::numeric_limits<Extended80>::quiet_NaN();
  if (X == 0 && !Cosine) return X;
  const Q x = FromExtended(X);
  const double approx = static_cast<double>(X);
  const auto k = static_cast<std::int64_t>(std::floor(approx / 1.5707963267948966 + 0.5));
  const Q r = Add(x, Neg(Mul(FromInt(k), kHalfPi)));
  // sin(r + k pi/2) and cos(r + k pi/2) by the quadrant.
  const int quadrant = static_cast<int>(((k % 4) + 4) % 4) + (Cosine ? 1 : 0);
  Q v = SinCosSmall(r, quadrant % 2 != 0);
  if (quadrant % 4 >= 2) v = Neg(v);
  return ToExtended(v);
}

// atan X for |X| <= 1: three halvings of the angle, atan x = 2 atan(x / (1
// + sqrt(1 + x^2))), bring it below 0.1, then the series.
Q AtanQ(Q X) {
  const Q one = FromInt(1);
  for (int i = 0; i < 3; ++i) X = Div(X, Add(one, SqrtQ(Add(one, Mul(X, X)))));
  const Q x2 = Mul(X, X);
  // The series sum of (-1)^k x^(2k+1) / (2k+1).
  const auto& c = T().inverseOdd;
  Q sum = FromInt(0);
  for (int k = kAtanhTerms - 1; k >= 0; --k) {
    const Q term =
        k % 2 != 0 ? Neg(c[static_cast<std::size_t>(k)]) : c[static_cast<std::size_t>(k)];
    sum = Add(Mul(sum, x2), term);
  }
  return Scale(Mul(sum, X), 3);
}

bool Special(Extended80 X) { return isnan(X) || isinf(X) || X == 0; }

}  // namespace

Extended80 exp(Extended80 X) {
  if (isnan(X)) return X;
  if (isinf(X)) return X.Negative() ? Extended80(0) : X;
  if (X == 0) return Extended80(1);
  return ExpQ(FromExtended(X), false);
}

Extended80 expm1(Extended80 X) {
  if (Special(X)) return isinf(X) && X.Negative() ? Extended80(-1) : X;
  const Q q = FromExtended(X);
  // Small arguments: no cancellation against 1.
  if (fabs(X) <= Extended80(0.34)) return ToExtended(Expm1Reduced(q));
  return ExpQ(q, true);
}

Extended80 log(Extended80 X) {
  if (isnan(X)) return X;
  if (X < 0) return std::numeric_limits<Extended80>::quiet_NaN();
  if (X == 0) return -std::numeric_limits<Extended80>::infinity();
  if (isinf(X)) return X;
  if (X == 1) return Extended80(0);
  return ToExtended(LogQ(FromExtended(X)));
}

Extended80 log1p(Extended80 X) {
  if (isnan(X) || X == 0) return X;
  if (X < -1) return std::numeric_limits<Extended80>::quiet_NaN();
  if (X == -1) return -std::numeric_limits<Extended80>::infinity();
  if (isinf(X)) return X;
  const Q x = FromExtended(X);
  // 1 + X in [1/sqrt 2, sqrt 2]: 2 atanh(X / (2 + X)), exact in relative terms.
  if (X > Extended80(-0.29) && X < Extended80(0.41))
    return ToExtended(TwoAtanh(Div(x, Add(FromInt(2), x))));
  return ToExtended(LogQ(Add(FromInt(1), x)));
}

Extended80 log10(Extended80 X) {
  if (isnan(X) || X <= 0 || isinf(X) || X == 1) return log(X);
  return ToExtended(Mul(LogQ(FromExtended(X)), kInvLn10));
}

Extended80 pow(Extended80 X, Extended80 Y) {
  if (Y == 0 || X == 1) return Extended80(1);
  if (isnan(X) || isnan(Y)) return std::numeric_limits<Extended80>::quiet_NaN();
  const bool integral = isfinite(Y) && trunc(Y) == Y;
  const bool odd = integral && fabs(Y) < Extended80(0x1p64L) &&
                   (static_cast<unsigned long long>(fabs(Y)) & 1) != 0;
  if (X == 0 || isinf(X) || isinf(Y)) {
    // The limits of C's pow, through exp and log of the magnitude.
    const Extended80 a = fabs(X);
    Extended80 r;
    if (isinf(Y))
      r = (a == 1) ? Extended80(1) : ((a > 1) == (Y > 0) ? Y * Y : Extended80(0));
    else
      r = (a == 0) == (Y < 0) ? std::numeric_limits<Extended80>::infinity() : Extended80(0);
    return X.Negative() && odd ? -r : r;
  }
  if (X < 0 && !integral) return std::numeric_limits<Extended80>::quiet_NaN();
  const Extended80 r = ExpQ(Mul(FromExtended(Y), LogQ(FromExtended(fabs(X)))), false);
  return X < 0 && odd ? -r : r;
}

Extended80 sin(Extended80 X) { return SinCos(X, false); }

Extended80 cos(Extended80 X) { return SinCos(X, true); }

Extended80 atan(Extended80 X) {
  if (isnan(X) || X == 0) return X;
  if (isinf(X)) return ToExtended(X.Negative() ? Neg(kHalfPi) : kHalfPi);
  Q x = FromExtended(X);
  if (fabs(X) <= Extended80(1)) return ToExtended(AtanQ(x));
  // atan x = sign(x) pi/2 - atan(1/x).
  const Q t = AtanQ(Reciprocal(x));
  return ToExtended(Add(X.Negative() ? Neg(kHalfPi) : kHalfPi, Neg(t)));
}

Extended80 asin(Extended80 X) {
  if (isnan(X) || X == 0) return X;
  if (fabs(X) > Extended80(1)) return std::numeric_limits<Extended80>::quiet_NaN();
  if (fabs(X) == Extended80(1)) return ToExtended(X.Negative() ? Neg(kHalfPi) : kHalfPi);
  // asin x = 2 atan(x / (1 + sqrt(1 - x^2))), the argument within [-1, 1].
  const Q x = FromExtended(X);
  const Q one = FromInt(1);
  const Q c = SqrtQ(Add(one, Neg(Mul(x, x))));
  return ToExtended(Scale(AtanQ(Div(x, Add(one, c))), 1));
}

std::ostream& operator<<(std::ostream& Out, Extended80 X) {
  return Out << static_cast<long double>(X);
}

std::istream& operator>>(std::istream& In, Extended80& X) {
  long double v = 0;
  if (In >> v) X = Extended80(v);
  return In;
}
