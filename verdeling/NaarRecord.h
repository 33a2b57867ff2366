// A computation written back into a main window's record, to run the
// method routines on it.
#pragma once

#include "core/Berekening.h"

// Writes the values into the record of W, kans included.
void NaarRecord(const T_Berekening& B, T_MainWindow& W);
