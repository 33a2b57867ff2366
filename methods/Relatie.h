// How the summing methods map a relation onto their library calls: the
// lower sums start at 0, the upper sums end at n, "=" is the single term.
#pragma once

#include "base/Checked.h"
#include "base/KVTTypes.h"
#include "base/ProgrammingError.h"
#include "core/T_Codes.h"

// The counts lo..hi; empty when lo > hi.
struct T_Bereik {
  Longint lo;
  Longint hi;
  bool Leeg() const { return lo > hi; }
  bool Bevat(Longint i) const { return lo <= i && i <= hi; }
};

// The counts the summing methods add up for Oper: 0..k-1, 0..k, k..k, k..n
// or k+1..n. Empty for k = 0 with "<" and for k = n with ">".
inline T_Bereik RelatieBereik(T_Oper Oper, Longint k, Longint n) {
  switch (Oper) {
    case id_LT: return {0, CheckedSub(k, 1)};
    case id_LE: return {0, k};
    case id_EQ: return {k, k};
    case id_GE: return {k, n};
    case id_GT: return {CheckedAdd(k, 1), n};
  }
  ProgrammingError("onbekende relatie", Oper);
}

// Range(lo, hi) gives P(lo <= x <= hi), Term(k) gives P(x = k). Returns the
// probability for Oper.
template <class Range, class Term>
Extended KansVoorRelatie(T_Oper Oper, Longint k, Longint n, Range range, Term term) {
  if (Oper == id_EQ) return term(k);
  const T_Bereik b = RelatieBereik(Oper, k, n);
  return range(b.lo, b.hi);
}
