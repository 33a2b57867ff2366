// A table row for a parametrized kvt-calc run: its arguments, and the exit
// status and output it should give.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/tools/RunProgram.h"

struct KvtCalcCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* out;
  const char* err;
};

inline void PrintTo(const KvtCalcCase& c, std::ostream* os) { *os << c.name; }

// The case's name as the test's name.
inline std::string KvtCalcCaseName(const ::testing::TestParamInfo<KvtCalcCase>& Info) {
  return Info.param.name;
}

// How a stream is held against the case's text.
enum class Compare {
  Whole,           // the whole stream
  Start,           // how the stream starts
  StartOrNothing,  // how it starts; an empty text means an empty stream
};

inline void ExpectMatch(const std::string& Got, const char* Want, Compare How) {
  if (How == Compare::Whole) {
    EXPECT_EQ(Got, Want);
    return;
  }
  EXPECT_EQ(Got.substr(0, std::string(Want).size()), Want) << Got;
  if (How == Compare::StartOrNothing && !*Want) {
    EXPECT_EQ(Got, "");
  }
}

// Runs Program with the case's arguments and checks its exit status and
// both outputs.
inline void ExpectRun(const char* Program, const KvtCalcCase& c, Compare Out, Compare Err) {
  const ProgramRun run = RunProgram(Program, c.args);
  EXPECT_EQ(run.Status, c.status);
  ExpectMatch(run.Out, c.out, Out);
  ExpectMatch(run.Err, c.err, Err);
}
