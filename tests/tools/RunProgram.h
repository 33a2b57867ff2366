// Runs a program with arguments and a given stdin, without a shell, and
// collects what it writes and its exit status.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  int Status = -1;  // exit status; -1 when it did not exit normally
  int Signal = 0;   // the signal that ended it, if one did
  std::string Out;
  std::string Err;
};

// Where standard input comes from and standard output goes, other than the
// given text and a captured file.
struct ProgramIo {
  const char* InPath = nullptr;   // opened for reading instead of the text
  bool InClosed = false;          // no standard input at all
  const char* OutPath = nullptr;  // opened for writing instead of a capture
  bool OutClosed = false;         // no standard output at all
  bool OutReaderGone = false;     // a pipe whose reading end is closed
  bool IgnoreSigpipe = false;     // the program starts with SIGPIPE ignored
};

ProgramRun RunProgram(const std::string& Path, const std::vector<std::string>& Args,
                      const std::string& Stdin = "", const ProgramIo& Io = {});

// The kvt-calc under test: the one this build made, or the program that
// KVT_CALC_PROGRAM names (the web build's node module through its
// starter script).
const char* KvtCalc();

// Whether that program is the node module (KVT_CALC_UNDER_NODE set). Node
// opens a closed standard input or output on /dev/null before the module
// starts and ignores SIGPIPE for it, so those runs cannot be told apart
// there.
bool KvtCalcUnderNode();
