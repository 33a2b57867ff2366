// The exponent-form P text against the C library's "%.20Le" on values over
// the whole range of Extended: random bit patterns, subnormals, powers of two
// and of ten and their neighbours (where the exponent guess and the carry
// into a new decade happen).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "tools/kvt-calc/Precies.h"

namespace {

std::string CText(Extended x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.20Le", x);
  return text;
}

// The Extended with this 64-bit significand and 15-bit exponent field.
Extended FromBits(std::uint64_t m, unsigned e) {
  if (e == 0)
    m &= ~(std::uint64_t(1) << 63);  // subnormal
  else
    m |= std::uint64_t(1) << 63;
  unsigned char b[sizeof(Extended)] = {};
  const std::uint16_t ex = static_cast<std::uint16_t>(e);
  std::memcpy(b, &m, 8);
  std::memcpy(b + 8, &ex, 2);
  Extended x;
  std::memcpy(&x, b, sizeof x);
  return x;
}

TEST(PreciesText, RandomValuesAsTheCLibrary) {
  std::mt19937_64 g(12);
  int fout = 0;
  for (int i = 0; i < 200000 && fout < 5; ++i) {
    const Extended x = FromBits(g(), static_cast<unsigned>(g() % 0x7fff));
    for (Extended v : {x, -x}) {
      const std::string ons = PreciesText(v), c = CText(v);
      EXPECT_EQ(ons, c);
      fout += ons != c;
    }
  }
}

TEST(PreciesText, EdgesAsTheCLibrary) {
  int fout = 0;
  auto check = [&fout](Extended x) {
    if (fout >= 5) return;
    const std::string ons = PreciesText(x), c = CText(x);
    EXPECT_EQ(ons, c) << "at " << c;
    fout += ons != c;
  };
  for (int d = -4951; d <= 4932; ++d) {
    const Extended x = std::pow(10.0L, static_cast<Extended>(d));
    check(x);
    check(std::nextafter(x, 0.0L));
    check(std::nextafter(x, INFINITY));
  }
  for (int e = -16445; e < 16384; e += 7) {
    const Extended x = std::ldexp(1.0L, e);
    check(x);
    check(std::nextafter(x, 0.0L));
    check(3 * x);
  }
  const Extended inf = INFINITY;
  for (Extended x : {0.0L, -0.0L, 1.0L, 0.5L, LDBL_MIN, LDBL_TRUE_MIN, LDBL_MAX, 1.2e-4580L,
                     9.999999999999999999995e-4000L, inf, -inf})
    check(x);
  check(NAN);
  check(-NAN);
}

}  // namespace
