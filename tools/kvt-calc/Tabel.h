// kvt-calc --tabel: the table of the "Verdeling" window as CSV.
#pragma once

#include <ostream>

#include "tools/kvt-calc/Args.h"

// Exit status: 0, or 2 after a validation message on Err.
int RunTabel(const Options& Opts, std::ostream& Out, std::ostream& Err);
