/*
 * Prints to stderr and flushes it before abort, which need not flush streams.
 */
#include "base/ProgrammingError.h"

#include <cstdio>
#include <cstdlib>

void ProgrammingError(const char* What, long Value) {
  std::fprintf(stderr, "Kansberekening: interne fout: %s %ld\n", What, Value);
  std::fflush(stderr);
  std::abort();
}
