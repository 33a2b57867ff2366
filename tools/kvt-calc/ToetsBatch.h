// The test's columns of a kvt-calc batch: toets, p1 and vermogen in (alfa
// shared with the grens columns), the test's seven columns out.
#pragma once

#include <optional>
#include <string>

#include "toets/Toets.h"

struct BatchInput;
struct BatchLayout;

// What a row's test cells ask for; no test without H1.
struct ToetsCells {
  std::optional<T_Alternatief> H1;
  std::string P1, Vermogen;  // as typed; empty: none
};

// The readers of the input columns ("links", "rechts" or "tweezijdig"; p1
// and the power as typed); the row's message for a bad cell, otherwise
// nullptr.
const char* ReadToetsCell(const std::string& Cell, BatchInput& Input);
const char* ReadP1Cell(const std::string& Cell, BatchInput& Input);
const char* ReadVermogenCell(const std::string& Cell, BatchInput& Input);

// The file names the toets column: the output has the test's columns more.
bool HasToetsColumns(const BatchLayout& Layout);

// Why the header's test columns do not go together, or nullptr: p1 or
// vermogen without toets, or toets beside grens.
const char* ToetsColumnConflict(const BatchLayout& Layout);
