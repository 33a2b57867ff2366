// The answer's expressions kept on one line: blanks beside an operator
// become non-breaking, those between words and clauses stay.
#include <gtest/gtest.h>

#include <string>

#include "app/KeepTogether.h"

namespace {

const std::string kNb = "\u00A0";

struct Case {
  const char* text;
  std::string kept;
};

const Case kCases[] = {
    {"k = 15: P(x >= 15) = 0.02069 ≤ 0.05; bij k = 14",
     "k" + kNb + "=" + kNb + "15: P(x" + kNb + ">=" + kNb + "15)" + kNb + "=" + kNb + "0.02069" +
         kNb + "≤" + kNb + "0.05; bij k" + kNb + "=" + kNb + "14"},
    // The form's double blanks, each kept.
    {"P(x  =  k) heeft geen grens", "P(x" + kNb + kNb + "=" + kNb + kNb + "k) heeft geen grens"},
    {"methode: Binomiale verdeling, formule", "methode: Binomiale verdeling, formule"},
    {"", ""},
};

TEST(KeepExpressionsTogether, OperatorsKeepTheirNeighbours) {
  for (const Case& c : kCases) EXPECT_EQ(KeepExpressionsTogether(c.text, 400), c.kept) << c.text;
}

TEST(KeepExpressionsTogether, TooLongForTheFieldStaysAsItIs) {
  const std::string text = "P(x >= 15) = 0.02069";
  EXPECT_EQ(KeepExpressionsTogether(text, text.size() + 1), text);
}

}  // namespace
