// One record of a kvt-calc batch: an input row in, an output row out.
#pragma once

#include <string>

#include "tools/kvt-calc/CsvRow.h"

// The input columns, in order.
inline constexpr int C_BatchInputCells = 8;
extern const char* const C_BatchInputColumns[C_BatchInputCells];

// The optional columns of "Grens zoeken", after the input columns, and
// what they add to the output.
inline constexpr int C_BatchGrensCells = 3;
extern const char* const C_BatchGrensColumns[C_BatchGrensCells];
extern const char* const C_BatchGrensOutput;

// Appends the output record for Row, with its line end, to Out: the eight
// input cells (eleven with Grens) as given (missing ones empty, extra ones
// dropped), then P, P_precies, methode_gebruikt and fout, and with Grens
// grens_waarde, P_grens and P_buur. A row that cannot be computed gets
// its message in fout and the P columns empty.
void AppendBatchRow(const CsvRow& Row, bool Grens, std::string& Out);
