// kvt-calc --batch run as a program: one output row per input row, good
// and bad rows mixed, and the header check.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/RunProgram.h"

namespace {

using namespace std::string_literals;

constexpr const char* kHeader = "n,N,k,p,relatie,methode,onafhankelijk,zoek";
const std::string kOutHeader = kHeader + ",P,P_precies,methode_gebruikt,fout\n"s;

ProgramRun Batch(const std::string& input) { return RunProgram(KVT_CALC, {"--batch"}, input); }

TEST(KvtCalcBatch, GoodAndBadRowsInOrder) {
  const std::string input = kHeader + "\r\n"s +
      ",,,,,,,\r\n"                         // the start values
      "20,,10,0.5,le,,,\r\n"
      "abc,,,,,,,\r\n"
      "1,2,1,0.5,eq,,0,1\r\n"               // chosen: hypergeometric
      "\r\n"                                // an empty line is no row
      "1,2\r\n"
      "1,2,3,4,5,6,7,8,9\r\n"
      "\"1,5\",,,,,,,\r\n"
      "5,,2,0.5,xx,,,\r\n"
      "5,,2,0.5,,xx,,\r\n"
      "5,,2,0.5,,,2,\r\n"
      "5,,2,0.5,,,,ja\r\n"
      "10,9,,,,,0,\r\n"
      "10,9,,,,hypergeometrisch,,\r\n"
      "123456,,,,,,,\r\n"
      "5,123456,2,0.5,,,,\r\n"              // N not read: its text does not count
      "5,123456,2,0.5,,,0,\r\n"             // N read
      "1\0,,,,,,,\r\n"s
      "5,,2,0.5,,\"x\"\"y";                 // quote still open at the end
  const std::string expected = kOutHeader +
      ",,,,,,,,1.00000,1.00000000000000000000e+00,binomiaal-formule,\n"
      "20,,10,0.5,le,,,,0.58810,5.88098526000976562500e-01,binomiaal-formule,\n"
      "abc,,,,,,,,,,,n ongeldig\n"
      "1,2,1,0.5,eq,,0,1,0.50000,5.00000000000000000000e-01,hypergeometrisch,\n"
      "1,2,,,,,,,,,,aantal kolommen ongeldig\n"
      "1,2,3,4,5,6,7,8,,,,aantal kolommen ongeldig\n"
      "\"1,5\",,,,,,,,,,,n ongeldig\n"
      "5,,2,0.5,xx,,,,,,,relatie ongeldig\n"
      "5,,2,0.5,,xx,,,,,,methode ongeldig\n"
      "5,,2,0.5,,,2,,,,,onafhankelijk ongeldig\n"
      "5,,2,0.5,,,,ja,,,,zoek ongeldig\n"
      "10,9,,,,,0,,,,,N ongeldig\n"
      "10,9,,,,hypergeometrisch,,,,,,N ongeldig\n"
      "123456,,,,,,,,,,,n ongeldig\n"
      "5,123456,2,0.5,,,,,0.31250,3.12500000000000000000e-01,binomiaal-formule,\n"
      "5,123456,2,0.5,,,0,,,,,N ongeldig\n"
      "1\0,,,,,,,,,,,n ongeldig\n"s
      "5,,2,0.5,,\"x\"\"y\",,,,,,regel ongeldig\n";
  const ProgramRun run = Batch(input);
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, expected);
  EXPECT_EQ(run.Err, "");
}

TEST(KvtCalcBatch, HeaderOnlyAndByteOrderMark) {
  EXPECT_EQ(Batch(kHeader).Out, kOutHeader);
  const ProgramRun run = Batch("\xEF\xBB\xBF"s + kHeader + "\n0,,0,0,,,,\n");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, kOutHeader + "0,,0,0,,,,,1.00000,1.00000000000000000000e+00,binomiaal-formule,\n");
}

TEST(KvtCalcBatch, WrongHeaderIsUsageError) {
  for (const std::string& input : {""s, "n,N,k,p,relatie,methode,onafhankelijk\n1,,,,,,\n"s,
                                  "N,n,k,p,relatie,methode,onafhankelijk,zoek\n"s,
                                  "n,N,k,p,relatie,methode,onafhankelijk,zoek,P\n"s}) {
    const ProgramRun run = Batch(input);
    EXPECT_EQ(run.Status, 64) << input;
    EXPECT_EQ(run.Out, "") << input;
    EXPECT_NE(run.Err.find(kHeader), std::string::npos) << input;
  }
}

}  // namespace
