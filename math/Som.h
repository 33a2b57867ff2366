// The sum of a stretch of terms of a unimodal distribution, each term derived
// from its neighbour by the ratio of consecutive probabilities.
#pragma once

#include "base/KVTTypes.h"
#include "math/Termen.h"

// A term t can no longer change the sum s: t is below half a unit in the
// last place of s, so s + t rounds back to s, and so does every smaller term.
inline bool Verwaarloosbaar(Extended t, Extended s) {
  return t == 0 || t * 0x1p65L < s;
}

// Sum of the terms k1..k2, starting from term j (k1 <= j <= k2) with value tj:
// first upwards to k2, then downwards to k1. omhoog(i) is the factor from
// term i to term i + 1, omlaag(i) the factor from term i to term i - 1.
// A direction ends early once its factors are at most 1 (the terms fall from
// there on, the factors being monotone) and the last term added is
// negligible: the skipped terms cannot change the Extended sum.
template <class Omhoog, class Omlaag>
Extended SomVanaf(Longint k1, Longint k2, Longint j, Extended tj, Omhoog omhoog, Omlaag omlaag) {
  Extended s = tj;
  Extended t = tj;
  for (Longint i = j; i < k2; ++i) {
    const Extended f = omhoog(i);
    if (f <= 1 && Verwaarloosbaar(t, s)) break;
    t = f * t;
    s = s + t;
  }
  t = tj;
  for (Longint i = j; i > k1; --i) {
    const Extended f = omlaag(i);
    if (f <= 1 && Verwaarloosbaar(t, s)) break;
    t = f * t;
    s = s + t;
  }
  return s;
}

// The sum of the terms k1..k2 (k1 <= k2) around top, the most likely count.
// term(i) gives term i as a Term. The sum starts at k1, as the straight
// formula does, when the terms fall from there or when term k1 came from the
// straight formula and the climb to the largest term is short; otherwise it
// starts at the largest term of the range and goes outwards.
template <class TermBij, class Omhoog, class Omlaag>
Extended Som(Longint k1, Longint k2, Longint top, TermBij term, Omhoog omhoog, Omlaag omlaag) {
  if (top < k1) top = k1;
  if (top > k2) top = k2;
  if (top - k1 <= MaxKlim) {
    const Term t = term(k1);
    if (top == k1 || t.recht) return SomVanaf(k1, k2, k1, t.waarde, omhoog, omlaag);
  }
  return SomVanaf(k1, k2, top, term(top).waarde, omhoog, omlaag);
}
