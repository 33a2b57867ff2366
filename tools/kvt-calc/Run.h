// The run kvt-calc's options ask for, once --help and --version are dealt with.
#pragma once

#include <istream>
#include <ostream>

#include "tools/kvt-calc/Args.h"

// The batch from In, or one computation, table, method grid or boundary
// search on the form given; the exit status of that run.
int RunOptions(const Options& Opts, std::istream& In, std::ostream& Out, std::ostream& Err);
