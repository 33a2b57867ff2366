// The acceptance rule "accept when X <= c" of a one-sided test, and the
// sample size that meets two requirements on P(X <= c) at once: at least
// 1 - alfa under p0 and at most beta under p1 (p0 < p1). P(X <= c) is the P
// the form's method gives for "P(x <= k)" (KansLinks).
#pragma once

#include <optional>

#include "base/KVTTypes.h"
#include "base/Voortgang.h"
#include "toets/Toets.h"

// The smallest c in 0..n with P(X <= c) >= 1 - alfa under M (a P touching
// 1 - alfa counts as reaching it), searched upward from Vanaf; n + 1 when
// none.
Longint KleinsteAanvaardingsgetal(const T_Model& M, Extended alfa, Longint Vanaf = 0);

// The smallest n in 1..NMax, and for it the smallest c, with
// P(X <= c | p0) >= 1 - alfa and P(X <= c | p1) <= beta; OnderP0 gives the
// method and N (its n and p are not read). Exact: every n is decided on
// the method's own P; blocks of n are skipped only where a bound proves
// none of them meets both. The binomial formula, the Poisson formula and
// the hypergeometric method scan the other n by recurrences and decide
// each close call that the answer depends on by the exact P; Doorlopen
// false takes the exact P at every n scanned instead (the same answer,
// slower). When the user stops the search (base/Voortgang.h) it gives no
// rule and sets Gestopt, if given, to where it stopped.
struct T_Aanvaardingsregel {
  Longint n = 0;
  Longint c = 0;
};
std::optional<T_Aanvaardingsregel> ZoekAanvaardingsregel(
    const T_Model& OnderP0, Extended alfa, Extended p1, Extended beta, Longint NMax,
    bool Doorlopen = true, std::optional<T_Gestopt>* Gestopt = nullptr);
