#include "toets/Doorloop.h"
#include "base/ExtendedMath.h"

#include <cmath>
#include <optional>

#include "methods/KansMet.h"
#include "methods/MethodeParameters.h"

// For a fixed count g, with s(n, j) the chance that draw n + 1 has the
// property after j of n had it (p, or (M - j) / (N - n) without
// replacement):
//   P_{n+1}(X >= g) = P_n(X >= g) + s(n, g - 1) P_n(X = g - 1),
//   P_{n+1}(X <= g) = P_n(X <= g) - s(n, g) P_n(X = g),
// and the terms go from n to n + 1 and from j to j + 1 by their ratios.
// A term below the support is 0 and stays 0 (the support's lower end rises
// by one with each n, a side by at most one), so it is carried as 0; where
// the next count up would enter the support, the ratio from 0 says
// nothing, and the state is taken again from the exact functions.
// Each carries a rounding error of a few units in the last place per step;
// the state is taken again from the exact functions every C_Opnieuw steps,
// and every comparison closer than C_Dicht (relative) to alpha or to the
// wanted power is decided on the exact P instead. So every answer is the
// one the exact P gives.
namespace {

constexpr Longint C_Opnieuw = 512;
constexpr Extended C_Dicht = 1e-9L;

bool Dicht(Extended P, Extended Doel) { return ext::fabs(P - Doel) <= C_Dicht * Doel; }

// The ratios of one distribution's terms.
struct T_Verdeling {
  T_Model M;
  Longint Mpop = 0;  // M of the hypergeometric method
  bool hyper = false;
  Extended p = 0, q = 0;

  T_Verdeling(const T_Model& Model) : M(Model) {
    hyper = M.Meth == id_Hypergeometrisch;
    if (hyper) Mpop = AantalMetEigenschap(M.Npop, M.p);
    p = M.p;
    q = 1 - M.p;
  }
  bool Bruikbaar() const { return hyper ? Mpop > 0 && Mpop < M.Npop : p > 0 && p < 1; }
  // j lies in the support at n.
  bool Binnen(Longint n, Longint j) const {
    if (j < 0 || j > n) return false;
    return !hyper || (j <= Mpop && n - j <= M.Npop - Mpop);
  }
  // The chance that draw n + 1 has the property after j of n had it.
  Extended Succes(Longint n, Longint j) const {
    return hyper ? Extended(Mpop - j) / Extended(M.Npop - n) : p;
  }
  // P_{n+1}(X = j) / P_n(X = j).
  Extended NaarN1(Longint n, Longint j) const {
    const Extended r = (Extended(n) + 1) / (Extended(n) + 1 - Extended(j));
    return hyper ? r * Extended(M.Npop - Mpop - n + j) / Extended(M.Npop - n) : r * q;
  }
  // P_n(X = j + 1) / P_n(X = j).
  Extended NaarJ1(Longint n, Longint j) const {
    if (hyper)
      return Extended(n - j) * Extended(Mpop - j) /
             (Extended(j + 1) * Extended(M.Npop - Mpop - n + j + 1));
    return Extended(n - j) / Extended(j + 1) * (p / q);
  }
  T_Model Bij(Longint n) const {
    T_Model m = M;
    m.n = n;
    return m;
  }
};

// The tails of one distribution at the current n and region.
struct T_Staarten {
  const T_Verdeling& V;
  Extended links = 0;   // P(X <= a), 0 without a left side
  Extended bijA = 0;    // P(X = a); for a = -1: 0
  Extended naA = 0;     // P(X = a + 1)
  Extended rechts = 0;  // P(X >= b), 0 for b = n + 1
  Extended voorB = 0;   // P(X = b - 1)

  void Exact(Longint n, Longint a, Longint b) {
    const T_Model m = V.Bij(n);
    const auto term = [&](Longint j) { return KansMet(m.Meth, n, m.Npop, j, m.p, id_EQ); };
    links = a >= 0 ? KansLinks(m, a) : 0.0L;
    bijA = a >= 0 ? term(a) : 0.0L;
    naA = term(a + 1);
    rechts = b <= n ? KansRechts(m, b) : 0.0L;
    voorB = term(b - 1);
  }
  // n to n + 1 with a and b kept.
  void Stap(Longint n, Longint a, Longint b) {
    if (a >= 0) links -= V.Succes(n, a) * bijA;
    rechts += V.Succes(n, b - 1) * voorB;
    // a term below the support stays 0
    if (a >= 0 && bijA != 0) bijA *= V.NaarN1(n, a);
    if (naA != 0) naA *= V.NaarN1(n, a + 1);
    if (voorB != 0) voorB *= V.NaarN1(n, b - 1);
  }
  std::optional<Extended> TermNaA(Longint n, Longint a) const { return Volgende(n, a + 1, naA); }
  std::optional<Extended> TermB(Longint n, Longint b) const { return Volgende(n, b - 1, voorB); }
  // The term at j + 1 from the term at j; empty when j lies below the
  // support and j + 1 in it.
  std::optional<Extended> Volgende(Longint n, Longint j, Extended Term) const {
    if (V.Binnen(n, j)) return Term * V.NaarJ1(n, j);
    if (V.Binnen(n, j + 1)) return std::nullopt;
    return 0.0L;
  }
};

}  // namespace

std::optional<T_Doorloop> Doorloop(const T_Model& H0, T_Alternatief H1, Extended alfa, Extended p1,
                                   Extended V, Longint NMax,
                                   const std::function<T_Grenzen(Longint)>& Exact,
                                   const std::function<Extended(Longint)>& ExactVermogen,
                                   const std::function<bool(Extended)>& Haalt) {
  if (H0.Meth != id_BinomiaalFormule && H0.Meth != id_Hypergeometrisch) return std::nullopt;
  T_Model onderH1 = H0;
  onderH1.p = p1;
  const T_Verdeling v0(H0), v1(onderH1);
  if (!v0.Bruikbaar() || !v1.Bruikbaar()) return std::nullopt;
  const bool linksZijde = H1 != T_Alternatief::Rechts, rechtsZijde = H1 != T_Alternatief::Links;
  const Extended staart = H1 == T_Alternatief::Tweezijdig ? alfa / 2 : alfa;
  T_Staarten s0{v0}, s1{v1};
  T_Doorloop d;
  T_Grenzen g;
  Longint sindsExact = C_Opnieuw;
  const auto opnieuw = [&](Longint n) {
    g = Exact(n);
    s0.Exact(n, g.links, g.rechts);
    s1.Exact(n, g.links, g.rechts);
    sindsExact = 0;
  };
  for (Longint n = 1; n <= NMax; ++n) {
    if (sindsExact >= C_Opnieuw || n == 1) {
      opnieuw(n);
    } else {
      s0.Stap(n - 1, g.links, g.rechts);
      s1.Stap(n - 1, g.links, g.rechts);
      ++sindsExact;
      // The sides as KritiekGebied finds them, unless a comparison is close.
      bool exact = false;
      if (linksZijde) {
        while (!exact && g.links + 1 <= n) {
          const Extended volgend = s0.links + s0.naA;
          if (Dicht(volgend, staart) || Dicht(s0.links, staart))
            exact = true;
          else if (volgend > staart)
            break;
          else {
            const auto t0 = s0.TermNaA(n, g.links), t1 = s1.TermNaA(n, g.links);
            if (!t0 || !t1) {
              exact = true;
              break;
            }
            s0.links = volgend, s0.bijA = s0.naA, s0.naA = *t0;
            s1.links += s1.naA, s1.bijA = s1.naA, s1.naA = *t1;
            ++g.links;
          }
        }
      }
      if (rechtsZijde) {
        while (!exact && g.rechts <= n) {
          if (Dicht(s0.rechts, staart))
            exact = true;
          else if (s0.rechts <= staart)
            break;
          else {
            const auto t0 = s0.TermB(n, g.rechts), t1 = s1.TermB(n, g.rechts);
            if (!t0 || !t1) {
              exact = true;
              break;
            }
            s0.rechts -= *t0, s0.voorB = *t0;
            s1.rechts -= *t1, s1.voorB = *t1;
            ++g.rechts;
          }
        }
        if (!exact && g.rechts <= n && Dicht(s0.rechts, staart)) exact = true;
      }
      if (exact) opnieuw(n);
    }
    const Extended P = (linksZijde ? s1.links : 0) + (rechtsZijde && g.rechts <= n ? s1.rechts : 0);
    const bool haalt = Dicht(P, V) ? Haalt(ExactVermogen(n)) : Haalt(P);
    if (haalt && !d.gehaald) {
      d.gehaald = true;
      d.kleinsteN = n;
    }
    if (!haalt && d.gehaald) d.laatsteNiet = n;
  }
  return d;
}
