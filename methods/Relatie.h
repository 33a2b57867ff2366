// How the summing methods map a relation onto their library calls: the
// lower sums start at 0, the upper sums end at n, "=" is the single term.
#pragma once

#include "base/Checked.h"
#include "base/KVTTypes.h"
#include "base/ProgrammingError.h"
#include "core/T_Codes.h"

// Range(lo, hi) gives P(lo <= x <= hi), Term(k) gives P(x = k). Returns the
// probability for Oper.
template <class Range, class Term>
Extended KansVoorRelatie(T_Oper Oper, Longint k, Longint n, Range range, Term term) {
  switch (Oper) {
    case id_LT: return range(0, CheckedSub(k, 1));
    case id_LE: return range(0, k);
    case id_EQ: return term(k);
    case id_GE: return range(k, n);
    case id_GT: return range(CheckedAdd(k, 1), n);
  }
  ProgrammingError("onbekende relatie", Oper);
}
