// The options that do not go together with --toets.
#pragma once

#include <string>

#include "tools/kvt-calc/Args.h"

// Empty when all is well, otherwise the reason. --alfa serves the test as
// it serves --grens; --csv gives the test's CSV.
std::string ToetsConflict(const Options& Opts, bool VoorwaardeGegeven);
