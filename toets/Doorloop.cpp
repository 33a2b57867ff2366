#include "toets/Doorloop.h"

#include <optional>

#include "toets/Doordragen.h"

// For a fixed count g, with s(n, j) the chance that draw n + 1 has the
// property after j of n had it (p, or (M - j) / (N - n) without
// replacement):
//   P_{n+1}(X >= g) = P_n(X >= g) + s(n, g - 1) P_n(X = g - 1),
//   P_{n+1}(X <= g) = P_n(X <= g) - s(n, g) P_n(X = g),
// and for the Poisson formula the drop of the tail up to g by the growth
// of lambda (the upper tail as the whole tail less the mass above n, each
// carried); the terms go from n to n + 1 and from j to j + 1 by their ratios
// (toets/Doordragen.h), the term at the support's first count on its own.
// The state is taken again from the exact functions every C_Opnieuw steps,
// and every comparison that the carried P's error bound leaves open is
// decided on the exact P. So every answer is the one the exact P gives.
namespace {

constexpr Longint C_Opnieuw = 2048;

}  // namespace

std::optional<T_Doorloop> Doorloop(const T_Model& H0, T_Alternatief H1, Extended alfa, Extended p1,
                                   Extended V, Longint NMax,
                                   const std::function<T_Gebiedsgrenzen(Longint)>& Exact,
                                   const std::function<Extended(Longint)>& ExactVermogen,
                                   const std::function<bool(Extended)>& Haalt,
                                   T_Voortgang& Voortgang) {
  if (!T_Termen::Heeft(H0.Meth)) return std::nullopt;
  T_Model onderH1 = H0;
  onderH1.p = p1;
  const T_Termen v0(H0), v1(onderH1);
  if (!v0.Bruikbaar() || !v1.Bruikbaar()) return std::nullopt;
  const bool linksZijde = H1 != T_Alternatief::Rechts, rechtsZijde = H1 != T_Alternatief::Links;
  const Extended staart = StaartAlfa(H1, alfa);
  T_LinkerStaart l0, l1;
  T_RechterStaart r0, r1;
  T_Doorloop d;
  T_Gebiedsgrenzen g;
  Longint sindsExact = C_Opnieuw;
  // Two-sided with p1 above p0, the left tail under p1 is at most that
  // under p0 (X grows with p under each method), so at most alpha / 2: it
  // is carried only where the power's comparison needs it.
  const bool linksBegrensd = H1 == T_Alternatief::Tweezijdig && p1 > H0.p;
  bool l1Bij = false;  // l1 is carried
  const auto l1Exact = [&](Longint n) {
    l1.Exact(v1, n, g.links, g.links >= 0 ? KansLinks(v1.Bij(n), g.links) : 0.0L);
    l1Bij = true;
  };
  // Under the Poisson formula the power's right part is the whole tail less
  // the mass above n: where the whole tail alone leaves the power surely
  // below the wanted one, that mass is not carried under p1.
  const bool voorbijLos = v1.Poisson() && rechtsZijde;
  bool v1Bij = true;  // r1's mass above n is carried
  const auto opnieuw = [&](Longint n) {
    g = Exact(n);
    v1Bij = true;
    l0.Exact(v0, n, g.links, g.links >= 0 ? KansLinks(v0.Bij(n), g.links) : 0.0L);
    l1Bij = false;
    if (!linksBegrensd) l1Exact(n);
    r0.Exact(v0, n, g.rechts);
    r1.Exact(v1, n, g.rechts);
    sindsExact = 0;
  };
  for (Longint n = 1; n <= NMax && Voortgang.Verder(n); ++n) {
    if (sindsExact >= C_Opnieuw || n == 1) {
      opnieuw(n);
    } else {
      // only the sides the alternative has
      if (linksZijde) {
        l0.Stap(v0, n - 1, g.links);
        if (l1Bij) l1.Stap(v1, n - 1, g.links);
      }
      if (rechtsZijde) {
        r0.Stap(v0, n - 1, g.rechts);
        r1.Stap(v1, n - 1, g.rechts, v1Bij);
      }
      ++sindsExact;
      // The sides as KritiekGebied finds them, unless a comparison is close.
      bool exact = false;
      // The band around alpha where a tail touches it; the methods carried
      // here have one that does not depend on P.
      const T_Model h0 = v0.Bij(n);
      const Extended band = RaakVerbreding(h0, staart) * staart;
      if (linksZijde) {
        while (!exact && g.links + 1 <= n) {
          const T_Gedragen volgend{l0.L.P + l0.t1,
                                   l0.L.fout + l0.t1 * l0.tFout + C_u * (l0.L.P + l0.t1)};
          if (!volgend.Zeker(staart, band) || !l0.L.Zeker(staart, band))
            exact = true;
          else if (!HoogstensAlfa(volgend.P, staart, h0))
            break;
          else {
            l0.Volgende(v0, n, g.links);
            if (l1Bij) l1.Volgende(v1, n, g.links);
            ++g.links;
          }
        }
      }
      if (rechtsZijde) {
        while (!exact && g.rechts <= n) {
          if (!r0.R().Zeker(staart, band))
            exact = true;
          else if (HoogstensAlfa(r0.R().P, staart, h0))
            break;
          else {
            r0.Volgende(v0, n, g.rechts);
            r1.Volgende(v1, n, g.rechts);
            ++g.rechts;
          }
        }
        if (!exact && g.rechts <= n && !r0.R().Zeker(staart, band)) exact = true;
      }
      if (exact) opnieuw(n);
    }
    const bool links = linksZijde && g.links >= 0, rechts = rechtsZijde && g.rechts <= n;
    // Sides that meet reject every count once: the power is P(X <= n), 1
    // less the mass above n.
    const bool overlap = links && rechts && g.links + 1 >= g.rechts;
    // the left tail under p1 while it is not carried: between 0 and that
    // under p0, with room for the roundings
    const auto linkerdeel = [&]() -> T_Gedragen {
      if (!links) return {};
      if (l1Bij) return l1.L;
      const Extended b = (l0.L.P + l0.L.fout) * (1 + 1e-12L);
      return {b / 2, b / 2};
    };
    const auto vermogenNu = [&]() {
      const T_Gedragen l = linkerdeel(), r = r1.R();
      return overlap ? T_Gedragen{1 - r1.voorbij.kans.P, r1.voorbij.kans.fout + C_u}
                     : T_Gedragen{l.P + (rechts ? r.P : 0), l.fout + (rechts ? r.fout : 0) +
                                                                C_u * (l.P + (rechts ? r.P : 0))};
    };
    if (voorbijLos && rechts && !overlap) {
      // at most the left part and the whole tail from the right side
      const T_Gedragen l = linkerdeel();
      const Extended hoog = l.P + l.fout + r1.boven.P + r1.boven.fout + C_u * (l.P + r1.boven.P);
      if (hoog < V * (1 - C_Dicht)) {
        if (hoog < 0.9L * V) v1Bij = false;
        if (d.gehaald) d.laatsteNiet = n;
        continue;
      }
    }
    if (!v1Bij && rechts) {
      r1.voorbij.Exact(v1, n);
      v1Bij = true;
    }
    T_Gedragen vermogen = vermogenNu();
    if (!vermogen.Zeker(V) && links && !l1Bij && !overlap) {
      l1Exact(n);
      vermogen = vermogenNu();
    }
    const bool haalt = vermogen.Zeker(V) ? Haalt(vermogen.P) : Haalt(ExactVermogen(n));
    if (haalt && !d.gehaald) {
      d.gehaald = true;
      d.kleinsteN = n;
    }
    if (!haalt && d.gehaald) d.laatsteNiet = n;
  }
  return d;
}
