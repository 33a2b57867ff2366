// Runs a program with arguments and a given stdin, without a shell, and
// collects what it writes and its exit status.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  int Status = -1;  // exit status; -1 when it did not exit normally
  std::string Out;
  std::string Err;
};

ProgramRun RunProgram(const std::string& Path, const std::vector<std::string>& Args,
                      const std::string& Stdin = "");

// The kvt-calc under test: the one this build made, or the program that
// KVT_CALC_PROGRAM names (the web build's node module through its
// starter script).
const char* KvtCalc();
