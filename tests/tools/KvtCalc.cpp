/*
 * Picks the kvt-calc to run; an empty environment variable counts as unset.
 */
#include <cstdlib>

#include "tests/tools/RunProgram.h"

const char* KvtCalc() {
  const char* other = std::getenv("KVT_CALC_PROGRAM");
  return other && *other ? other : KVT_CALC;
}

bool KvtCalcUnderNode() {
  const char* node = std::getenv("KVT_CALC_UNDER_NODE");
  return node && *node;
}
