// The monotone searches of the test engine: the critical values as the
// first count where a tail's P crosses alpha.
#pragma once

#include <algorithm>
#include <optional>

#include "base/KVTTypes.h"
#include "base/RaaktAlfa.h"
#include "toets/Toets.h"

// Tail P <= alfa, or touching it (RaaktAlfa).
bool HoogstensAlfa(Extended P, Extended alfa);
// The distance from alpha, relative to it, within which a tail P under M
// touches it: RaaktAlfa's, widened by what the rounding of p to binary can
// move that tail. The p typed is a decimal; near p = 1 its 1 - p keeps only
// the bits that p has below 1, so a tail of 1e-6 at p = .999999 may lie
// 2.4e-14 from the one at the decimal p.
Extended RaakAfstand(const T_Model& M, Extended P);
// The widening alone: RaakAfstand less C_RaakAfstand.
Extended RaakVerbreding(const T_Model& M, Extended P);
// A tail P under M touches alfa, or is at most alfa: the test's rule.
bool RaaktAlfa(Extended P, Extended alfa, const T_Model& M);
bool HoogstensAlfa(Extended P, Extended alfa, const T_Model& M);

// The standard normal distribution function as the normal approximations
// compute it, 0 and 1 at the infinite ends.
Extended StandaardNormaal(Extended z);
// A point where that function lies above Niveau (Boven) or below it: the
// end of a bisection's bracket on that side; infinite where there is none
// (a level at or beyond 0 or 1).
Extended PhiVoorbij(Extended Niveau, bool Boven);
// P >= Doel, or touching it: a P that reaches a wanted level (an
// acceptance of 1 - alpha, a power).
inline bool MinstensAlfa(Extended P, Extended Doel) { return P >= Doel || RaaktAlfa(P, Doel); }

// The smallest g in Lo..Hi with Waar(g), Hi + 1 when none; Waar is false
// then true along Lo..Hi. From Gok (taken into Lo..Hi) in doubling steps
// the way Waar(Gok) points, then by bisection: cheap when the answer lies
// near the guess.
template <class Pred>
Longint EersteWaar(Longint Lo, Longint Hi, Longint Gok, Pred Waar) {
  if (Lo > Hi) return Lo;
  Longint onwaar = Lo - 1;  // Waar is false here, or it is before Lo
  Longint waar = Hi + 1;    // Waar is true here, or it is past Hi
  const Longint g = std::clamp(Gok, Lo, Hi);
  if (Waar(g)) {
    waar = g;
    for (Longint stap = 1; waar > Lo; stap *= 2) {
      const Longint t = waar - Lo < stap ? Lo : waar - stap;
      if (!Waar(t)) {
        onwaar = t;
        break;
      }
      waar = t;
    }
  } else {
    onwaar = g;
    for (Longint stap = 1; onwaar < Hi; stap *= 2) {
      const Longint t = Hi - onwaar < stap ? Hi : onwaar + stap;
      if (Waar(t)) {
        waar = t;
        break;
      }
      onwaar = t;
    }
  }
  while (waar - onwaar > 1) {
    const Longint m = onwaar + (waar - onwaar) / 2;
    (Waar(m) ? waar : onwaar) = m;
  }
  return waar;
}

// The same from Lo upward.
template <class Pred>
Longint EersteWaar(Longint Lo, Longint Hi, Pred Waar) {
  return EersteWaar(Lo, Hi, Lo, Waar);
}

// The first n in A..B that has a property, by halving: a block shorter than
// Kort is scanned by Scan(A, B), one for which Geen(A, B) proves that none
// of its n has it is skipped whole, the others are halved.
template <class ScanF, class GeenF>
std::optional<Longint> EersteInBlokken(Longint A, Longint B, Longint Kort, ScanF&& Scan,
                                       GeenF&& Geen) {
  if (B - A < Kort) return Scan(A, B);
  if (Geen(A, B)) return std::nullopt;
  const Longint m = A + (B - A) / 2;
  if (const std::optional<Longint> r = EersteInBlokken(A, m, Kort, Scan, Geen)) return r;
  return EersteInBlokken(m + 1, B, Kort, Scan, Geen);
}

// The sides of the critical region as counts: links -1 when absent, rechts
// n + 1 when absent; a search from the given start (a previous region at
// a smaller n, whose sides can only have grown) is a short one.
struct T_Gebiedsgrenzen {
  Longint links = -1;
  Longint rechts = 0;
};
T_Gebiedsgrenzen ZoekGrenzen(T_Alternatief H1, const T_Model& M, Extended alfa,
                             T_Gebiedsgrenzen Start);
T_Beslisregel RegelVan(T_Alternatief H1, const T_Model& M, T_Gebiedsgrenzen G);
