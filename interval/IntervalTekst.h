// The intervals in words: the head line and one line per interval, for
// the window and kvt-calc's text; the same cells for the window's table.
#pragma once

#include <string>
#include <vector>

#include "interval/Interval.h"

struct T_IntervalCellen {
  std::string titel;         // "Clopper-Pearson (binomiaal, exact)"
  std::string onder, boven;  // in p
  std::string breedte;
  std::string schaal;  // "λ: 2.1 … 9.7" or "M: 3 … 17", or empty
  std::string waarschuwing;
  bool vanMethode = false;
};

// "95 %-betrouwbaarheidsinterval (tweezijdig) voor p bij x = 7 van n = 50:
// x/n = 0.14000, z = 1.95996".
std::string IntervalKop(const T_IntervalUitkomst& U);
std::vector<T_IntervalCellen> IntervalCellen(const T_IntervalUitkomst& U);
// The head line, then per interval "> titel: onder … boven, breedte b"
// with its scale and warning ("> " marks the form's method, "  " the
// others).
std::vector<std::string> IntervalTekst(const T_IntervalUitkomst& U);

// The bounds of the row as the CSV writes them: as M for the exact
// hypergeometric interval, otherwise in p.
Extended CsvOnder(const T_Interval& I);
Extended CsvBoven(const T_Interval& I);

// The header interval,ondergrens,bovengrens,breedte and a row per interval,
// the numbers with 21 significant digits.
std::string IntervalCsv(const T_IntervalUitkomst& U);
