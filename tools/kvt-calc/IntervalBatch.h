// The interval's columns of a kvt-calc batch: betrouwbaarheid and zijde
// in, ondergrens and bovengrens of the form's method out.
#pragma once

#include <string>

#include "interval/Interval.h"

struct BatchInput;
struct BatchLayout;

// What a row's interval cells say; empty cells keep the start values.
struct IntervalCells {
  std::string Betrouwbaarheid = "0.95";
  std::string Zijde = "twee";
};

// The readers of the input columns: the texts as typed, read with the
// row (RunInterval); never a message of their own.
const char* ReadBetrouwbaarheidCell(const std::string& Cell, BatchInput& Input);
const char* ReadZijdeCell(const std::string& Cell, BatchInput& Input);

// The file names betrouwbaarheid or zijde: the output has ondergrens and
// bovengrens more.
bool HasIntervalColumns(const BatchLayout& Layout);

// Why the header's interval columns do not go together, or nullptr: beside
// grens or the sampling plan's columns.
const char* IntervalColumnConflict(const BatchLayout& Layout);

// ",ondergrens,bovengrens" with Sep; the row's two cells of the form's
// method's interval (empty where it has none), each after Sep.
std::string IntervalCsvHeader(char Sep);
void AppendIntervalCells(const T_IntervalUitkomst& U, char Sep, std::string& Out);
