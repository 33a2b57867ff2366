/*
 * Pins LongToText's digits, sign and cut: a text longer than maxLen keeps its leading characters,
 * the minus sign included, so -2147483648 cut to five is "-2147".
 */
#include <gtest/gtest.h>

#include <string>

#include "form/NumberText.h"

namespace {

struct LongTextCase {
  Longint value;
  int maxLen;
  std::string text;
};

const LongTextCase kCases[] = {
    {0, 5, "0"},
    {99999, 5, "99999"},
    {-1, 5, "-1"},
    {123456, 5, "12345"},
    {-2147483647 - 1, 11, "-2147483648"},
    {2147483647, 11, "2147483647"},
    {-2147483647 - 1, 5, "-2147"},
    {42, 0, ""},
};

TEST(LongToText, DigitsSignAndCut) {
  for (const LongTextCase& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LongToText(c.value, c.maxLen), c.text);
  }
}

}  // namespace
