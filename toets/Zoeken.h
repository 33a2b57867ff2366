// The monotone searches of the test engine: the critical values as the
// first count where a tail's P crosses alpha.
#pragma once

#include "base/KVTTypes.h"
#include "toets/Toets.h"

// Tail P <= alfa, or touching it (RaaktAlfa).
bool HoogstensAlfa(Extended P, Extended alfa);

// The smallest g in lo..hi with Waar(g), hi + 1 when none; Waar is false
// then true along lo..hi. From lo upward in doubling steps, then by
// bisection: cheap when the answer lies near lo.
template <class Pred>
Longint EersteWaar(Longint lo, Longint hi, Pred Waar) {
  if (lo > hi) return lo;
  if (Waar(lo)) return lo;
  Longint onwaar = lo;  // Waar(onwaar) is false
  Longint stap = 1;
  Longint waar = hi + 1;  // Waar is true here, or it is past hi
  while (true) {
    const Longint g = hi - onwaar < stap ? hi : onwaar + stap;
    if (Waar(g)) {
      waar = g;
      break;
    }
    onwaar = g;
    if (g == hi) break;
    stap *= 2;
  }
  while (waar - onwaar > 1) {
    const Longint m = onwaar + (waar - onwaar) / 2;
    if (Waar(m))
      waar = m;
    else
      onwaar = m;
  }
  return waar;
}

// The sides of the critical region as counts: links -1 when absent, rechts
// n + 1 when absent; a search from the given start (a previous region at
// a smaller n, whose sides can only have grown) is a short one.
struct T_Grenzen {
  Longint links = -1;
  Longint rechts = 0;
};
T_Grenzen ZoekGrenzen(T_Alternatief H1, const T_Model& M, Extended alfa, T_Grenzen Start);
T_Beslisregel RegelVan(T_Alternatief H1, const T_Model& M, T_Grenzen G);
