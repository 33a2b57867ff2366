/*
 * Pins TextToReal's grammar, its values and both ends of its range. Leading spaces, a sign, digits
 * with a point and an exponent are read, and anything left over makes the text invalid. Too large
 * a result gives nullopt, too small a one zero or a denormal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "form/NumberText.h"

namespace {

struct RealCase {
  std::string text;
  std::optional<Extended> value;  // empty: invalid
};

// The exponent may be hexadecimal too: $A is 10, and $FFFFFFFF wraps to -1, so 1E$FFFFFFFF is 0.1.
// A lone point counts as a zero mantissa, but E1 with neither digit nor point is invalid.
const RealCase kRealCases[] = {
    {"0.5", 0.5L},
    {".5", 0.5L},
    {"5E-1", 0.5L},
    {"+0.50", 0.5L},
    {"1", 1.0L},
    {"0,5", std::nullopt},
    {"0.5 ", std::nullopt},
    {"", std::nullopt},
    {" 0.5", 0.5L},
    {"\t0.5", std::nullopt},
    {"0.5\t", std::nullopt},
    {"5.", 5.0L},
    {".", 0.0L},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"E1", std::nullopt},
    {".E1", 0.0L},
    {"1E", std::nullopt},
    {"1E+", std::nullopt},
    {"1E 1", std::nullopt},
    {"1E1.5", std::nullopt},
    {"1..5", std::nullopt},
    {"1e2", 100.0L},
    {"1E+2", 100.0L},
    {"1E$A", 1e10L},
    {"1E-$1", 0.1L},
    {"1E$FFFFFFFF", 0.1L},
    {"0.1", 0.1L},
    {"0.123456", 0.123456L},
    {"1E-20", 1e-20L},
    {"1E300", 1e300L},
    {"1E4932", 1e4932L},
    {"1.5E4932", std::nullopt},  // beyond the range
    {"1E4998", std::nullopt},
    {"1E4999", std::nullopt},  // exponent out of range
    {"1E-4999", std::nullopt},
    {"1E-4940", 0.0L},  // too small: zero
    {"1E-4998", 0.0L},
    {"0E4998", 0.0L},  // a zero mantissa stays zero
    {"0.000E4998", 0.0L},
};

TEST(TextToReal, GrammarAndValue) {
  for (const RealCase& c : kRealCases) {
    SCOPED_TRACE("text '" + c.text + "'");
    const std::optional<Extended> v = TextToReal(c.text);
    // Asserted before the values are compared, so *c.value is read only when it holds a number.
    ASSERT_EQ(v.has_value(), c.value.has_value());
    if (v) {
      EXPECT_EQ(*v, *c.value);
    }
  }
}

TEST(TextToReal, MinusGivesNegativeZero) {
  const std::optional<Extended> v = TextToReal("-0");
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, 0.0L);
  // -0.0 == 0.0 holds, so only the sign bit tells the two zeros apart.
  EXPECT_TRUE(std::signbit(*v));
}

TEST(TextToReal, TinyResultIsZeroOrDenormal) {
  // All three lie below the smallest normal Extended, about 3.4e-4932.
  for (const char* text : {"1E-4935", "5E-4940", "1E-4950"}) {
    SCOPED_TRACE(text);
    const std::optional<Extended> v = TextToReal(text);
    ASSERT_TRUE(v);
    EXPECT_TRUE(*v == 0.0L || std::fpclassify(*v) == FP_SUBNORMAL);
  }
}

// Inputs far longer than the field: never undefined, never a non-number.
TEST(TextToReal, LongInputs) {
  const std::string nines(6000, '9');
  EXPECT_EQ(TextToReal(nines), std::nullopt);        // the mantissa overflows
  EXPECT_EQ(TextToReal("." + nines), std::nullopt);  // infinite over infinite
  const std::optional<Extended> tiny = TextToReal("0." + std::string(100000, '0') + "1");
  ASSERT_TRUE(tiny);
  EXPECT_EQ(*tiny, 0.0L);
  // Thirty ones are about 1.11·10²⁹, more digits than an Extended holds, so the result is compared
  // within a tolerance.
  const std::optional<Extended> many = TextToReal(std::string(30, '1') + "E-29");
  ASSERT_TRUE(many);
  EXPECT_NEAR(static_cast<double>(*many), 1.11111111111111111, 1e-15);
}

}  // namespace
