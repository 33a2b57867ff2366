#include "tools/kvt-calc/ToetsBatch.h"

#include <algorithm>

#include "tools/kvt-calc/BatchHeader.h"
#include "tools/kvt-calc/GrensBatch.h"
#include "tools/kvt-calc/Toets.h"

const char* ReadToetsCell(const std::string& Cell, BatchInput& Input) {
  Input.Toets.H1 = ToetsCode(Cell);
  return Input.Toets.H1 ? nullptr : "toets ongeldig";
}

const char* ReadP1Cell(const std::string& Cell, BatchInput& Input) {
  Input.Toets.P1 = Cell;
  return nullptr;
}

const char* ReadVermogenCell(const std::string& Cell, BatchInput& Input) {
  Input.Toets.Vermogen = Cell;
  return nullptr;
}

namespace {

bool Has(const BatchLayout& Layout, const char* (*Read)(const std::string&, BatchInput&)) {
  return std::any_of(Layout.Columns.begin(), Layout.Columns.end(),
                     [Read](const BatchColumn* c) { return c->Read == Read; });
}

}  // namespace

bool HasToetsColumns(const BatchLayout& Layout) { return Has(Layout, ReadToetsCell); }

const char* ToetsColumnConflict(const BatchLayout& Layout) {
  if (HasToetsColumns(Layout))
    return HasGrensColumns(Layout) ? "de kolommen \"grens\" en \"toets\" gaan niet samen" : nullptr;
  if (Has(Layout, ReadP1Cell) || Has(Layout, ReadVermogenCell))
    return "de kolommen \"p1\" en \"vermogen\" horen bij kolom \"toets\", die ontbreekt";
  return nullptr;
}
