// The calculation record of one main window object copied into another.
#pragma once

#include "core/T_MainWindow.h"

// Every field of the record: k, n, Npop, p, kans, the options and the
// selections.
void KopieerRecord(const T_MainWindow& Van, T_MainWindow& Naar);
