// How the summing methods map a relation onto their library calls: the
// lower sums start at 0, the upper sums end at n, "=" is the single term.
#pragma once

#include "base/Checked.h"
#include "base/KVTTypes.h"
#include "core/T_Codes.h"

// Range(lo, hi) gives P(lo <= x <= hi), Term(k) gives P(x = k). Stores the
// probability for Oper in kans.
template <class Range, class Term>
void KansVoorRelatie(T_Oper Oper, Longint k, Longint n, Extended& kans, Range range, Term term) {
  switch (Oper) {
    case id_LT: kans = range(0, CheckedSub(k, 1)); break;
    case id_LE: kans = range(0, k); break;
    case id_EQ: kans = term(k); break;
    case id_GE: kans = range(k, n); break;
    case id_GT: kans = range(CheckedAdd(k, 1), n); break;
    default: break;
  }
}
