#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "form/ExponentText.h"
#include "form/NumberText.h"

namespace {

Extended FromBits(bool negative, unsigned exponent, std::uint64_t significand) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &significand, 8);
  const unsigned top = (negative ? 0x8000u : 0u) | (exponent & 0x7FFFu);
  bytes[8] = static_cast<unsigned char>(top);
  bytes[9] = static_cast<unsigned char>(top >> 8);
  Extended v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

constexpr std::uint64_t kIntBit = std::uint64_t(1) << 63;

struct FormCase {
  Extended value;
  std::string text;  // with width 7, 5 decimals, at most 7 characters
};

const FormCase kFormCases[] = {
    {0.0L, "0.00000"},
    {0.5L, "0.50000"},
    {1.0L, "1.00000"},
    {0.123456L, "0.12346"},
    {0.1234549L, "0.12345"},
    {0.000005L, "0.00001"},
    {0.0000049L, "0.00000"},
    {0.999996L, "1.00000"},
    {12.345678L, "12.3456"},
    {-0.25L, "-0.2500"},
    {-1e-12L, "-0.0000"},
    {-0.0L, "-0.0000"},
    {9.9999949L, "9.99999"},
    {9.999995L, "10.0000"},
    // Rounded on the 18-digit decimal form, not on the binary value.
    {0.123455L, "0.12346"},
    {123456789.0L, "1234567"},
    {1e36L, " 1.0000"},
    {-1e36L, "-1.0000"},
    {std::numeric_limits<Extended>::max(), " 1.1897"},
    {std::numeric_limits<Extended>::min(), "0.00000"},
    {std::numeric_limits<Extended>::denorm_min(), "0.00000"},
    {std::numeric_limits<Extended>::infinity(), "    INF"},
    {-std::numeric_limits<Extended>::infinity(), "   -INF"},
    {std::numeric_limits<Extended>::quiet_NaN(), "    NAN"},
    {-std::numeric_limits<Extended>::quiet_NaN(), "    NAN"},
    // Patterns no arithmetic produces.
    {FromBits(false, 0, kIntBit), "0.00000"},  // pseudo-denormal
    {FromBits(true, 0, kIntBit | 5), "-0.0000"},
    {FromBits(false, 16383, kIntBit >> 1), "0.50000"},  // unnormal worth 0.5
    {FromBits(false, 16383, 0), "0.00000"},             // pseudo-zero
    {FromBits(false, 0x7FFF, 0), "    NAN"},            // pseudo-infinity
    {FromBits(false, 0x7FFF, 1), "    NAN"},            // pseudo-NaN
};

TEST(RealToText, FormFormat) {
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RealToText(c.value, 7, 5, 7), c.text);
  }
}

struct LayoutCase {
  Extended value;
  int width, decimals, maxLen;
  std::string text;
};

const LayoutCase kLayoutCases[] = {
    // 18 significant digits, ties to even, zeros after them.
    {1000000000000000005.0L, 0, 0, 40, "1000000000000000000"},
    {1000000000000000015.0L, 0, 0, 40, "1000000000000000020"},
    {1000000000000000016.0L, 0, 0, 40, "1000000000000000020"},
    {0.25L, 0, 3, 40, "0.250"},
    {0.0625L, 0, 7, 40, "0.0625000"},
    {2.5L, 0, 0, 40, "3"},
    {-2.5L, 0, 0, 40, "-3"},
    {0.4L, 6, 0, 40, "     0"},
    {7.0L, 10, 2, 8, "    7.00"},
    {1e35L, 0, 0, 60, "100000000000000000000000000000000000"},
    {1e36L, 0, 5, 60, " 1.00000000000000000E+0036"},
    {-1.5e100L, 0, 5, 60, "-1.50000000000000000E+0100"},
    {1.5e-300L, 0, -1, 60, " 1.50000000000000000E-0300"},
};

TEST(RealToText, Layout) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RealToText(c.value, c.width, c.decimals, c.maxLen), c.text);
  }
}

// The 18 digits against the C library's exact conversion, over the whole
// exponent range.
TEST(RealToText, DigitsMatchExactConversion) {
  std::mt19937_64 rng(20240601);
  for (int i = 0; i < 3000; ++i) {
    const Extended v = FromBits(false, 1 + rng() % 32766, kIntBit | (rng() >> 1));
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.17Le", v);
    std::string ours = RealToText(v, 0, -1, 60);  // " d.dddE+dddd"
    const std::size_t e = ours.find('E');
    ASSERT_NE(e, std::string::npos);
    const int exponent = std::stoi(ours.substr(e + 1));
    char rebuilt[64];
    std::snprintf(rebuilt, sizeof rebuilt, "%se%+03d", ours.substr(1, e - 1).c_str(), exponent);
    ASSERT_STREQ(rebuilt, expected);
  }
}

// The exact conversion at other lengths (kvt-calc's P_precies takes 21
// digits, the "Verdeling" window 5) in C's exponent form, against the C
// library's, denormals and the special values included. Ties at 18 digits:
// 10^17 + 1/2 and its neighbours times 10 and 100.
TEST(ExponentText, MatchesTheCLibrary) {
  std::mt19937_64 rng(5);
  auto check = [](Extended v, int count) {
    char expected[80];
    std::snprintf(expected, sizeof expected, "%.*Le", count - 1, v);
    ASSERT_EQ(ExponentText(v, count), expected);
  };
  for (int i = 0; i < 4000; ++i) {
    const unsigned exponent = rng() % 32767;
    const std::uint64_t m = exponent == 0 ? rng() >> 1 : kIntBit | rng();
    for (int count : {1, 5, 18, 21, 36}) check(FromBits(rng() & 1, exponent, m), count);
  }
  for (Extended scale : {10.0L, 100.0L})
    for (Extended v : {100000000000000000.5L, 100000000000000001.5L, 999999999999999999.5L})
      check(v * scale, 18);
  for (Extended v : {0.0L, -0.0L, std::numeric_limits<Extended>::infinity(),
                     -std::numeric_limits<Extended>::infinity(),
                     std::numeric_limits<Extended>::quiet_NaN(), 9.99995L, 99999.5L})
    for (int count : {1, 5, 21}) check(v, count);
}

// A fixed form shows the value's digits down to its last place only: binary
// exponents from the bottom of the range up to 1 (each one from 2^-180 on), at
// the smallest and
// the largest significand and one between, against the digits of the exact
// conversion (the exponent form) rounded to five places by hand.
TEST(RealToText, FixedFormAtEveryExponent) {
  const std::uint64_t significands[] = {kIntBit, kIntBit | 0x5A5A5A5A5A5A5A5Aull,
                                        ~std::uint64_t(0)};
  for (unsigned exponent = 1; exponent < 16383; exponent += exponent < 16200 ? 37 : 1)
    for (std::uint64_t m : significands) {
      const Extended v = FromBits(false, exponent, m);
      const std::string exact = RealToText(v, 0, -1, 60);  // " d.dddE-dddd"
      const int e = std::stoi(exact.substr(exact.find('E') + 1));
      ASSERT_LE(e, 0);
      std::string expected = "0.00000";
      if (e == 0) {
        expected = "1.00000";  // just below 1, 1 in 18 digits
      } else if (e >= -6) {
        // The digits at 10^-1 .. 10^-5 and the one after them, half away from zero.
        std::string digits =
            std::string(static_cast<std::size_t>(-e - 1), '0') + exact[1] + exact.substr(3, 17);
        const long whole = std::stol(digits.substr(0, 5));
        const long kept = whole + (digits[5] >= '5' ? 1 : 0);
        char text[40];
        std::snprintf(text, sizeof text, "%ld.%05ld", kept / 100000, kept % 100000);
        expected = text;
      }
      ASSERT_EQ(RealToText(v, 7, 5, 7), expected) << exact;
    }
}

// Any bit pattern: seven characters, and INF or NAN only for the patterns
// with every exponent bit set.
TEST(RealToText, EveryPatternIsSafe) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    const unsigned exponent = (i % 4 == 0) ? 0x7FFF : static_cast<unsigned>(rng() % 0x8000);
    const Extended v = FromBits(rng() & 1, exponent, rng());
    const std::string s = RealToText(v, 7, 5, 7);
    ASSERT_EQ(s.size(), 7u);
    const bool special = s.find("INF") != std::string::npos || s.find("NAN") != std::string::npos;
    ASSERT_EQ(special, exponent == 0x7FFF) << s;
  }
}

}  // namespace
