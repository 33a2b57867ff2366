/*
 * Pins which texts TextToLong reads as a whole number and which give nullopt. Leading spaces, one
 * sign and a $ for hexadecimal may come first, in that order; from there digits must run to the
 * end, so a trailing space or tab is refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "form/NumberText.h"

namespace {

struct LongCase {
  std::string text;
  std::optional<Longint> value;  // empty: invalid
};

// Hexadecimal may fill all 32 bits and wraps into the sign: $FFFFFFFF is -1. Decimal stops at
// 2147483647, or at -2147483648 with a minus. Leading zeros do not count towards either limit.
const LongCase kLongCases[] = {
    {"12", 12},
    {" 12", 12},
    {"+12", 12},
    {"0012", 12},
    {"$1F", 31},
    {"$1f", 31},
    {"-0", 0},
    {"12 ", std::nullopt},
    {"1.0", std::nullopt},
    {"1E3", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"   ", std::nullopt},
    {"$", std::nullopt},
    {"-$", std::nullopt},
    {"\t1", std::nullopt},
    {"1\t", std::nullopt},
    {"+-1", std::nullopt},
    {"- 1", std::nullopt},
    {"$ 1", std::nullopt},
    {"$1G", std::nullopt},
    {"$FFFFFFFF", -1},
    {"-$1", -1},
    {"$80000000", -2147483647 - 1},
    {"-$80000000", -2147483647 - 1},
    {"$7FFFFFFF", 2147483647},
    {"$00000000000A", 10},
    {"$100000000", std::nullopt},
    {"2147483647", 2147483647},
    {"2147483648", std::nullopt},
    {"-2147483648", -2147483647 - 1},
    {"-2147483649", std::nullopt},
    {"0000000000002147483647", 2147483647},
    {"99999999999999999999999999", std::nullopt},
    {"$FFFFFFFFFFFFFFFFFFFFFFFF", std::nullopt},
};

TEST(TextToLong, GrammarAndRange) {
  for (const LongCase& c : kLongCases) {
    SCOPED_TRACE("text '" + c.text + "'");
    EXPECT_EQ(TextToLong(c.text), c.value);
  }
}

TEST(TextToLong, DigitsEndTheText) {
  // An embedded null is a character like any other.
  EXPECT_EQ(TextToLong(std::string("1\0", 2)), std::nullopt);
}

}  // namespace
