// The sum of a stretch of terms of a unimodal distribution, each term derived
// from its neighbour by the ratio of consecutive probabilities.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/ExtendedMath.h"
#include "base/KVTTypes.h"
#include "math/Termen.h"

// A term t can no longer change the sum s: t is below half a unit in the
// last place of s, so s + t rounds back to s, and so does every smaller term.
inline bool Verwaarloosbaar(Extended t, Extended s) { return t == 0 || t * 0x1p65L < s; }

// A sum whose first term lies below this is summed scaled up: its terms
// would reach the subnormal range, where a product rounds to a whole unit of
// 2^-16445 and the terms stop falling, before they become negligible.
inline constexpr Extended KleinsteBegin = 0x1p-16000L;
inline constexpr Extended Ln2 = 0.6931471805599453094172321214581766L;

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

// A distribution as the sums below use it. V has: lo, hi (the support),
// top (its most likely count, in lo..hi), sd (its standard deviation),
// term(i) (a BerekendeTerm), startTerm(i) (the same, by the straight formula only where
// that is as cheap as the saddle-point form), rechteStappen(i) (the loop steps of the straight
// formula for term i, 0 where it is not tried), logTerm(i) (the natural logarithm of term i, -inf
// for an exact zero), omhoog(i) and omlaag(i) as for SomVanaf, verdelingsfunctie(k1, k2, f) (true
// when it has put the probability of the range in f by a closed form cheaper than the sums), and
// omhoogReeks(i) and omlaagReeks(i): objects whose every call gives the next
// factor, from term i on, upwards or downwards (counts kept as running
// Extended values: no conversion and no overflow check a term).

// Adds to s the at most `stappen` terms after t that the factors f() give,
// where the factors fall and stay at most 1 (from the largest term of a range
// outwards: the three distributions are log-concave). A term costs a factor,
// about two products and a sum. Every eight terms it stops once the rest, below
// t f / (1 - f) with f the last factor, cannot reach half a unit of s plus
// `drempel` (for a tail that is taken from 1, the part that cannot change 1 - s).
template <class Reeks>
Extended VallendeStaart(Extended s, Extended t, Longint stappen, Reeks f, Extended drempel) {
  for (; stappen >= 8; stappen -= 8) {
    // Pairs: the product of two factors does not wait for t, so one product
    // and one sum a pair lie on the path to the next. (Fewer values than this
    // do not fit the eight x87 registers: more work a term costs less.)
    Extended fl = 0;
    for (int m = 0; m < 4; ++m) {
      const Extended f0 = f();
      fl = f();
      const Extended t1 = t * f0;
      t = t * (f0 * fl);
      s = s + (t1 + t);
    }
    if (t * fl < (s * 0x1p-65L + drempel) * (1 - fl) || t == 0) return s;
  }
  for (; stappen > 0; --stappen) {
    const Extended fl = f();
    t = t * fl;
    s = s + t;
    if (t * fl < (s * 0x1p-65L + drempel) * (1 - fl) || t == 0) return s;
  }
  return s;
}

// The sum of the terms k1..k2 from term j (the largest of them) with value
// tj, by VallendeStaart in both directions.
template <class V>
Extended VallendVanaf(const V& v, Longint k1, Longint k2, Longint j, Extended tj,
                      Extended drempel) {
  const Extended s = VallendeStaart(tj, tj, k2 - j, v.omhoogReeks(j), drempel);
  return VallendeStaart(s, tj, j - k1, v.omlaagReeks(j), drempel);
}

// The sum of k1..k2 from term j, the largest of the range. When that term is
// tiny the terms are summed times 2^schaal, the first of them near 1, and
// the sum scaled back once at the end: correct to a few units of 2^-16445
// even where it lies in the subnormal range.
template <class V>
Extended SomVanGrootste(const V& v, Longint k1, Longint k2, Longint j, Extended drempel = 0) {
  const Extended tj = v.startTerm(j).waarde;
  if (tj >= KleinsteBegin || k1 == k2) return VallendVanaf(v, k1, k2, j, tj, drempel);
  if (drempel > 0) return 0;  // far below what can change 1 - s
  const Extended l = v.logTerm(j);
  if (!(l > -INFINITY)) return 0;
  // At most k2 - k1 + 1 terms, none above the first: far below 2^-16446
  // the sum rounds to 0 whatever its terms.
  if (l < -11450 - ext::log(static_cast<Extended>(k2) - k1 + 1)) return 0;
  const int schaal = static_cast<int>(-ext::floor(l / Ln2));
  return ext::ldexp(VallendVanaf(v, k1, k2, j, ext::exp(l + schaal * Ln2), 0), -schaal);
}

// The terms a sum from the largest term outwards takes on one side before
// they stop counting: about 9.5 standard deviations.
template <class V>
Extended Breedte(const V& v) {
  return 10 * v.sd + 2;
}

// The sum of the terms k1..k2 of v. A range over the whole support is 1.
// Where the sum is short and starts at k1 (the terms fall from there, or term
// k1 came from the straight formula and the climb to the largest term is
// short), the terms are added in the order of the straight formula.
// Otherwise the distribution's closed form, where it has one; else the sum
// starts at the largest term of the range and goes
// outwards; when the range holds the most likely count and its complement is
// the shorter sum and at most 1/2, the result is 1 minus the two tails
// outside the range, which loses nothing against the direct sum.
template <class V>
Extended Som(const V& v, Longint k1, Longint k2) {
  if (k1 < v.lo) k1 = v.lo;
  if (k2 > v.hi) k2 = v.hi;
  if (k1 > k2) return 0;
  if (k1 == v.lo && k2 == v.hi) return 1;
  // A range of one count is that term, as the single-term functions give it.
  if (k1 == k2) return v.term(k1).waarde;
  Extended f;
  Longint top = v.top;
  if (top < k1) top = k1;
  if (top > k2) top = k2;
  const Extended breedte = Breedte(v);
  if (top - k1 <= MaxKlim) {
    // The cost in terms: a loop step of the straight formula costs about
    // three, the climb and the terms beyond the top one each.
    const Extended kost = 3 * static_cast<Extended>(v.rechteStappen(k1)) + (top - k1) +
                          std::min(static_cast<Extended>(k2) - top, breedte);
    if (kost <= MaxKleineSom) {
      const BerekendeTerm t = v.term(k1);
      if ((top == k1 || t.recht) && t.waarde >= KleinsteBegin)
        return SomVanaf(
            k1, k2, k1, t.waarde, [&v](Longint i) { return v.omhoog(i); },
            [&v](Longint i) { return v.omlaag(i); });
    }
  }
  if (v.verdelingsfunctie(k1, k2, f)) return f;
  if (top == v.top) {
    const Extended links = top - k1, rechts = k2 - top;
    const Extended direct = std::min(links, breedte) + std::min(rechts, breedte);
    const Extended buiten = (k1 > v.lo ? std::max(breedte - links, Extended(0)) : 0) +
                            (k2 < v.hi ? std::max(breedte - rechts, Extended(0)) : 0);
    if (buiten < direct) {
      // Each tail to 2^-67 absolute: 1 - c >= 1/2 has units of 2^-64.
      const Extended c = (k1 > v.lo ? SomVanGrootste(v, v.lo, k1 - 1, k1 - 1, 0x1p-67L) : 0) +
                         (k2 < v.hi ? SomVanGrootste(v, k2 + 1, v.hi, k2 + 1, 0x1p-67L) : 0);
      if (c <= 0.5L) return 1 - c;
    }
  }
  return SomVanGrootste(v, k1, k2, top);
}
