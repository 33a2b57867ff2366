// "Toetsen": the hypothesis test for p on the form's values. One engine for
// a decision rule "reject H0 when X <= a or X >= b" and its probability
// under a given p, with the critical region, the decision, the power and
// the sample size built on it. Every P is the one the form's method gives
// for the same relation (KansMet), every decision is made on that Extended
// value, and a P that touches alpha (RaaktAlfa) counts as at most alpha.
#pragma once

#include <optional>
#include <string>

#include "base/KVTTypes.h"
#include "base/Voortgang.h"
#include "core/T_Codes.h"

// The distribution of X under one method: the form's n, N and method, the
// probability p (p0, p1 or any other).
struct T_Model {
  T_Meth Meth = id_BinomiaalFormule;
  Longint n = 0;
  Longint Npop = 0;  // read by the hypergeometric method only
  Extended p = 0;
};

// P(X <= a) and P(X >= b) as the form's method computes P(x <= k) and
// P(x >= k).
Extended KansLinks(const T_Model& M, Longint a);
Extended KansRechts(const T_Model& M, Longint b);
// 1 - KansLinks(M, a) as its own tail, so that a tiny one keeps its digits:
// P(X >= a + 1); under the Poisson formula, whose P(X <= a) sums 0..a, the
// whole tail above a, past n too.
Extended KansBovenLinks(const T_Model& M, Longint a);

// Reject when X <= links or X >= rechts; either side may be absent, both
// absent is the empty rule.
struct T_Beslisregel {
  std::optional<Longint> links;
  std::optional<Longint> rechts;

  bool Leeg() const { return !links && !rechts; }
  bool Verwerpt(Longint x) const { return (links && x <= *links) || (rechts && x >= *rechts); }
};

// P(the rule rejects | M): P(X <= a) + P(X >= b), the method's P(X <= n)
// when the two sides meet or overlap, 0 for the empty rule.
Extended KansVanRegel(const T_Beslisregel& R, const T_Model& M);
// P(the rule keeps H0 | M), beta under p1: 1 - KansVanRegel as its own
// tail, the method's P of the counts between the sides (for the Poisson
// formula with the mass above n its upper sums leave out).
Extended KansNietVerworpen(const T_Beslisregel& R, const T_Model& M);

enum class T_Alternatief {
  Links,      // H1: p < p0, region X <= g
  Rechts,     // H1: p > p0, region X >= g
  Tweezijdig  // H1: p != p0, half alpha in each tail
};

// What each tail is compared with: alfa, alfa / 2 for a two-sided test.
inline Extended StaartAlfa(bool Tweezijdig, Extended alfa) { return Tweezijdig ? alfa / 2 : alfa; }
inline Extended StaartAlfa(T_Alternatief H1, Extended alfa) {
  return StaartAlfa(H1 == T_Alternatief::Tweezijdig, alfa);
}

// The critical region under H0 (M.p is p0): linkszijdig the largest g with
// P(X <= g) <= alfa, rechtszijdig the smallest g with P(X >= g) <= alfa,
// tweezijdig both at alfa / 2. A side without such a g is absent.
T_Beslisregel KritiekGebied(T_Alternatief H1, const T_Model& M, Extended alfa);

// The test's own inputs, validated (toets/LeesToetsVraag.h).
struct T_ToetsVraag {
  T_Alternatief H1 = T_Alternatief::Rechts;
  Extended alfa = 0.05L;
  std::optional<Extended> p1;        // the true p for the power
  std::optional<Extended> vermogen;  // the wanted power 1 - beta (needs p1)
};

// The sample size for a wanted power, n in 1..NMax (NMax: 99999, or N
// where the form reads N).
struct T_Steekproefgrootte {
  Longint NMax = 0;
  bool gehaald = false;     // some n in 1..NMax reaches the power
  Longint kleinsteN = 0;    // the smallest such n
  bool blijft = false;      // the power is reached for every n from blijftVanaf to NMax
  Longint blijftVanaf = 0;  // the smallest such n
  // Set when the user stopped the search, at the n it had come to: gehaald
  // and kleinsteN then hold for the n below it, blijft is not known.
  std::optional<T_Gestopt> gestopt;
};

struct T_ToetsUitkomst {
  T_Model onderH0;  // the form's method, n and N, with p0
  Longint k = 0;    // the observed count
  T_ToetsVraag vraag;
  T_Beslisregel gebied;
  // Linkszijdig P(X <= k), rechtszijdig P(X >= k), tweezijdig the smaller
  // of the two, compared with alfa (tweezijdig alfa / 2).
  Extended overschrijdingskans = 0;
  bool linkerStaart = false;            // the overschrijdingskans is P(X <= k)
  Extended tweeKeerKleinsteStaart = 0;  // tweezijdig: min(1, 2 x the smaller tail)
  Extended grens = 0;                   // what it was compared with: alfa or alfa / 2
  Extended werkelijkeAlfa = 0;          // P(region | p0)
  bool verwerpen = false;
  std::optional<Extended> vermogen;  // P(region | p1)
  std::optional<Extended> beta;      // P(region kept | p1)
  std::optional<T_Steekproefgrootte> steekproef;
};

// The whole test for observed count k under H0's model.
T_ToetsUitkomst Toets(const T_Model& OnderH0, Longint k, const T_ToetsVraag& Vraag, Longint NMax);

// Smallest n reaching the wanted power and the n from which it stays
// reached, for the model's method, N and p0, with p1.
T_Steekproefgrootte ZoekSteekproefgrootte(const T_Model& OnderH0, T_Alternatief H1, Extended alfa,
                                          Extended p1, Extended vermogen, Longint NMax);
