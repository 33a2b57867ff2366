/*
 * Gives a batch its interval columns. The readers store both cells as typed, the layout checks
 * find these columns by their Read pointers, and the bounds go out as two number cells.
 */
#include "tools/kvt-calc/IntervalBatch.h"

#include <algorithm>

#include "interval/IntervalTekst.h"
#include "tools/kvt-calc/BatchHeader.h"
#include "tools/kvt-calc/CsvWrite.h"
#include "tools/kvt-calc/GrensBatch.h"
#include "tools/kvt-calc/PlanBatch.h"
#include "tools/kvt-calc/Precies.h"

const char* ReadBetrouwbaarheidCell(const std::string& Cell, BatchInput& Input) {
  // No text is refused here; RunInterval judges the level later.
  Input.Interval.Betrouwbaarheid = Cell;
  return nullptr;
}

const char* ReadZijdeCell(const std::string& Cell, BatchInput& Input) {
  Input.Interval.Zijde = Cell;
  return nullptr;
}

bool HasIntervalColumns(const BatchLayout& Layout) {
  return std::any_of(Layout.Columns.begin(), Layout.Columns.end(), [](const BatchColumn* c) {
    return c->Read == ReadBetrouwbaarheidCell || c->Read == ReadZijdeCell;
  });
}

const char* IntervalColumnConflict(const BatchLayout& Layout) {
  return HasIntervalColumns(Layout) && (HasGrensColumns(Layout) || HasPlanColumns(Layout))
             ? "de kolommen \"betrouwbaarheid\" en \"zijde\" gaan niet samen met \"grens\" of "
               "die van het steekproefplan"
             : nullptr;
}

std::string IntervalCsvHeader(char Sep) {
  // Starting from a std::string matters: a char plus a literal would be pointer arithmetic.
  return std::string(1, Sep) + "ondergrens" + Sep + "bovengrens";
}

void AppendIntervalCells(const T_IntervalUitkomst& U, char Sep, std::string& Out) {
  // Without a row for the method both separators are still written, so ';' gives ";;" and two
  // empty cells.
  const T_Interval* rij = U.VanMethode();
  Out.push_back(Sep);
  if (rij) AppendCsvNumber(Out, PreciesText(CsvOnder(*rij)), Sep);
  Out.push_back(Sep);
  if (rij) AppendCsvNumber(Out, PreciesText(CsvBoven(*rij)), Sep);
}
