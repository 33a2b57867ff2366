// kvt-calc with its input on the command line.
#pragma once

#include <ostream>

#include "tools/kvt-calc/Args.h"

// Exit status: 0, or 2 after a validation message on Err.
int RunSingle(const Options& Opts, std::ostream& Out, std::ostream& Err);
