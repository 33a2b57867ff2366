// How --tabel, --methoden and --csv go together with the other options.
#pragma once

#include <string>

#include "tools/kvt-calc/Args.h"

// False, with the reason in Error, for a combination that makes no sense.
bool CheckVerdelingOptions(const Options& Opts, std::string& Error);
