// Extended80 against the x87 hardware, the independent oracle: the same bit
// pattern for every operation on millions of operands (random patterns,
// neighbours, the edges of the range, denormals, halfway cases).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "base/Extended80.h"

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the oracle is the x87 format");

struct Fields {
  bool negative;
  unsigned exponent;
  std::uint64_t significand;
};

Fields Of(long double x) {
  unsigned char b[sizeof x] = {};
  std::memcpy(b, &x, 10);
  Fields f{};
  std::memcpy(&f.significand, b, 8);
  const unsigned top = b[8] | unsigned(b[9]) << 8;
  f.negative = (top & 0x8000u) != 0;
  f.exponent = top & 0x7FFFu;
  return f;
}

long double Hardware(const Extended80& x) {
  unsigned char b[sizeof(long double)] = {};
  const std::uint64_t m = x.Significand();
  std::memcpy(b, &m, 8);
  const unsigned top = (x.Negative() ? 0x8000u : 0u) | x.ExponentField();
  b[8] = static_cast<unsigned char>(top);
  b[9] = static_cast<unsigned char>(top >> 8);
  long double v;
  std::memcpy(&v, b, sizeof v);
  return v;
}

Extended80 Soft(long double x) {
  const Fields f = Of(x);
  return Extended80::FromFields(f.negative, f.exponent, f.significand);
}

// Same bits, or both NaN (which NaN the hardware gives is not modelled).
::testing::AssertionResult Same(long double Want, const Extended80& Got) {
  if (std::isnan(Want) && Got.IsNan()) return ::testing::AssertionSuccess();
  const Fields w = Of(Want);
  if (w.negative == Got.Negative() && w.exponent == Got.ExponentField() &&
      w.significand == Got.Significand())
    return ::testing::AssertionSuccess();
  char text[160];
  std::snprintf(text, sizeof text, "hardware %La, soft %La", Want, Hardware(Got));
  return ::testing::AssertionFailure() << text;
}

// Random canonical operands, in kinds that reach every path.
class Operands {
 public:
  explicit Operands(std::uint64_t Seed) : rng_(Seed) {}
  long double Next() {
    const unsigned kind = rng_() % 16;
    const bool negative = rng_() & 1;
    const std::uint64_t m = rng_();
    unsigned exponent;
    switch (kind) {
      case 0:  // denormal or zero
        return Make(negative, 0, m >> (rng_() % 64) & ~(std::uint64_t(1) << 63));
      case 1:  // near underflow
        exponent = 1 + rng_() % 70;
        break;
      case 2:  // near overflow
        exponent = 0x7FFE - rng_() % 70;
        break;
      case 3:  // special values
        return Special(negative);
      case 4:  // short significands: exact results and halfway cases
        return Make(negative, 16383 + rng_() % 80 - 40,
                    (std::uint64_t(1) << 63) | (m & 0xFFFF000000000000ull));
      case 5:  // few bits set low: ties
        return Make(negative, 16383 + rng_() % 130 - 65, (std::uint64_t(1) << 63) | (m & 7));
      case 6:  // all ones
        return Make(negative, 16383 + rng_() % 130 - 65, ~std::uint64_t(0) << (rng_() % 8));
      case 7:
      case 8:  // neighbour of the last one: cancellation
        if (last_ != 0 && std::isfinite(last_))
          return last_ = std::nextafter(last_, (rng_() & 1) ? INFINITY : -INFINITY) *
                         ((rng_() & 1) ? 1 : -1);
        [[fallthrough]];
      case 9:
      case 10:  // moderate range
        exponent = 16383 + rng_() % 200 - 100;
        break;
      default:  // any
        exponent = 1 + rng_() % 0x7FFE;
    }
    return last_ = Make(negative, exponent, m | (std::uint64_t(1) << 63));
  }

 private:
  long double Special(bool negative) {
    switch (rng_() % 6) {
      case 0: return negative ? -0.0L : 0.0L;
      case 1: return negative ? -INFINITY : INFINITY;
      case 2: return NAN;
      case 3: return negative ? -LDBL_MAX : LDBL_MAX;
      case 4: return negative ? -LDBL_MIN : LDBL_MIN;
      default: return negative ? -LDBL_TRUE_MIN : LDBL_TRUE_MIN;
    }
  }
  static long double Make(bool negative, unsigned exponent, std::uint64_t m) {
    return Hardware(Extended80::FromFields(negative, exponent, m));
  }
  std::mt19937_64 rng_;
  long double last_ = 1;
};

// One long double at a time through the volatile keeps the compiler from
// folding the hardware's operations.
long double Hw(long double x) {
  volatile long double v = x;
  return v;
}

TEST(Extended80, ArithmeticAsTheHardware) {
  Operands ops(1);
  int failures = 0;
  for (int i = 0; i < 2000000 && failures < 10; ++i) {
    const long double a = Hw(ops.Next()), b = Hw(ops.Next());
    const Extended80 x = Soft(a), y = Soft(b);
    struct {
      const char* name;
      long double want;
      Extended80 got;
    } cases[] = {{"+", a + b, x + y},
                 {"-", a - b, x - y},
                 {"*", a * b, x * y},
                 {"/", a / b, x / y},
                 {"sqrt", std::sqrt(a), sqrt(x)}};
    for (const auto& c : cases) {
      const auto r = Same(c.want, c.got);
      if (!r) {
        ++failures;
        ADD_FAILURE() << c.name << " of " << std::hexfloat << a << ", " << b << ": " << r.message();
      }
    }
  }
}

TEST(Extended80, ComparisonsAsTheHardware) {
  Operands ops(2);
  for (int i = 0; i < 1000000; ++i) {
    const long double a = ops.Next(), b = (i % 3 == 0) ? a : ops.Next();
    const Extended80 x = Soft(a), y = Soft(b);
    ASSERT_EQ(a == b, x == y) << std::hexfloat << a << " " << b;
    ASSERT_EQ(a != b, x != y) << std::hexfloat << a << " " << b;
    ASSERT_EQ(a < b, x < y) << std::hexfloat << a << " " << b;
    ASSERT_EQ(a <= b, x <= y) << std::hexfloat << a << " " << b;
    ASSERT_EQ(a > b, x > y) << std::hexfloat << a << " " << b;
    ASSERT_EQ(a >= b, x >= y) << std::hexfloat << a << " " << b;
  }
}

TEST(Extended80, ConversionsAndFunctionsAsTheHardware) {
  Operands ops(3);
  std::mt19937_64 rng(4);
  for (int i = 0; i < 1000000; ++i) {
    const long double a = ops.Next();
    const Extended80 x = Soft(a);
    ASSERT_TRUE(Same(a, Extended80(a)));  // from the native long double
    const long double back = static_cast<long double>(x);
    ASSERT_TRUE(std::isnan(a) ? std::isnan(back) : std::memcmp(&back, &a, 10) == 0);
    const double d = static_cast<double>(x), dw = static_cast<double>(a);
    ASSERT_TRUE((std::isnan(d) && std::isnan(dw)) || std::memcmp(&d, &dw, sizeof d) == 0)
        << std::hexfloat << a << ": " << d << " " << dw;
    ASSERT_TRUE(Same(static_cast<long double>(dw), Extended80(dw)));
    ASSERT_TRUE(Same(-a, -x));
    ASSERT_TRUE(Same(std::fabs(a), fabs(x)));
    ASSERT_TRUE(Same(std::trunc(a), trunc(x))) << std::hexfloat << a;
    ASSERT_TRUE(Same(std::floor(a), floor(x))) << std::hexfloat << a;
    ASSERT_TRUE(Same(std::ceil(a), ceil(x))) << std::hexfloat << a;
    const int s = static_cast<int>(rng() % 40000) - 20000;
    ASSERT_TRUE(Same(std::ldexp(a, s), ldexp(x, s))) << std::hexfloat << a << " " << s;
    int e1 = 0, e2 = 0;
    ASSERT_TRUE(Same(std::frexp(a, &e1), frexp(x, &e2)));
    if (std::isfinite(a)) {
      ASSERT_EQ(e1, e2);
    }
    ASSERT_EQ(std::isnan(a), isnan(x));
    ASSERT_EQ(std::isinf(a), isinf(x));
    ASSERT_EQ(std::signbit(a), signbit(x));
    if (std::isfinite(a) && std::fabs(a) < 0x1p62L) {
      ASSERT_EQ(static_cast<long long>(a), static_cast<long long>(x));
      ASSERT_EQ(static_cast<int>(a / 0x1p32L), static_cast<int>(x / Extended80(0x1p32L)));
    }
    if (std::isfinite(a) && a >= 0 && a < 0x1p64L) {
      ASSERT_EQ(static_cast<unsigned long long>(a), static_cast<unsigned long long>(x));
    }
    const long long n = static_cast<long long>(rng());
    ASSERT_TRUE(Same(static_cast<long double>(n), Extended80(n)));
    const unsigned long long u = rng();
    ASSERT_TRUE(Same(static_cast<long double>(u), Extended80(u)));
  }
}

// Literals convert exactly at compile time, and the constants of the format.
#if defined(__SIZEOF_FLOAT128__)
// The long double of the web build is binary128; the compiler's own
// conversion of __float128 to the x87 format is the oracle.
TEST(Extended80, FromBinary128AsTheCompilersConversion) {
  using Wide = Extended80::Wide;
  std::mt19937_64 rng(5);
  for (int i = 0; i < 1000000; ++i) {
    const Wide sign = Wide(rng() & 1) << 127;
    const Wide fraction = ((Wide(rng()) << 64) | rng()) & ((Wide(1) << 112) - 1);
    Wide field;
    Wide low = fraction;
    switch (rng() % 6) {
      case 0: field = 0; break;                    // denormal or zero
      case 1: field = rng() % 200; break;          // the x87 denormals
      case 2: field = 0x7FFF - rng() % 70; break;  // overflow, inf, NaN
      case 3: low = (fraction >> 49 << 49) | (Wide(1) << 48); [[fallthrough]];  // ties
      case 4: field = 16383 + rng() % 200 - 100; break;
      default: field = rng() % 0x8000;
    }
    const Wide bits = sign | (field << 112) | low;
    __float128 q;
    std::memcpy(&q, &bits, sizeof q);
    ASSERT_TRUE(Same(static_cast<long double>(q), Extended80::FromBinary128(bits)))
        << std::hex << static_cast<std::uint64_t>(bits >> 64) << " "
        << static_cast<std::uint64_t>(bits);
  }
}
#endif

TEST(Extended80, ConstantsAndLimits) {
  constexpr Extended80 half = 0.5L, tenth = 0.1L, big = 1e4000L, tiny = 3e-4940L;
  static_assert(half * 2 == 1);
  EXPECT_TRUE(Same(0.1L, tenth));
  EXPECT_TRUE(Same(1e4000L, big));
  EXPECT_TRUE(Same(3e-4940L, tiny));
  EXPECT_TRUE(Same(-0.0L, Extended80(-0.0L)));
  using L = std::numeric_limits<long double>;
  using S = std::numeric_limits<Extended80>;
  EXPECT_TRUE(Same(L::max(), S::max()));
  EXPECT_TRUE(Same(L::lowest(), S::lowest()));
  EXPECT_TRUE(Same(L::min(), S::min()));
  EXPECT_TRUE(Same(L::denorm_min(), S::denorm_min()));
  EXPECT_TRUE(Same(L::epsilon(), S::epsilon()));
  EXPECT_TRUE(Same(L::infinity(), S::infinity()));
  EXPECT_TRUE(S::quiet_NaN().IsNan());
  EXPECT_EQ(L::digits, S::digits);
  EXPECT_EQ(L::min_exponent, S::min_exponent);
  EXPECT_EQ(L::max_exponent, S::max_exponent);
  EXPECT_EQ(L::max_exponent10, S::max_exponent10);
  EXPECT_EQ(L::min_exponent10, S::min_exponent10);
  Extended80 x = 3;
  x += 0.25;
  x *= 4;
  x -= 1;
  x /= 3;
  EXPECT_TRUE(Same(4.0L, x));
}

}  // namespace
