// One record of a kvt-calc batch: an input row in, an output row out.
#pragma once

#include <string>

#include "tools/kvt-calc/CsvRow.h"

// The input columns, in order.
inline constexpr int C_BatchInputCells = 8;
extern const char* const C_BatchInputColumns[C_BatchInputCells];

// Appends the output record for Row, with its line end, to Out: the eight
// input cells as given (missing ones empty, extra ones dropped), then P,
// P_precies, methode_gebruikt and fout. A row that cannot be computed gets
// its message in fout and the P columns empty.
void AppendBatchRow(const CsvRow& Row, std::string& Out);
