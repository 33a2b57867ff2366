#include "keuring/Aanvaarding.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "base/ExtendedMath.h"
#include "math/KVTMath.h"
#include "methods/MethodeParameters.h"
#include "toets/Doordragen.h"
#include "toets/Zoeken.h"

namespace {

// P(X <= c) under M reaches 1 - alfa: the risk 1 - P(X <= c), as its own
// tail, is at most alfa. (Against 1 - alfa the touch rule would let a risk
// of many times a tiny alfa through.)
bool Aanvaardt(const T_Model& M, Extended alfa, Longint c) {
  return HoogstensAlfa(KansBovenLinks(M, c), alfa, M);
}

}  // namespace

Longint KleinsteAanvaardingsgetal(const T_Model& M, Extended alfa, Longint Vanaf) {
  return EersteWaar(Vanaf, M.n, [&](Longint c) { return Aanvaardt(M, alfa, c); });
}

// For a fixed c, P(X <= c) falls as n grows under every method (more draws;
// a larger mean of the approximations), and it grows with c. So the
// smallest c that meets 1 - alfa under p0 only grows with n, and over a
// block A..B of sample sizes P(X <= c(n) | p1) at any n is at least
// P(X <= c(A) | p1) at B. A block whose bound lies above beta holds no
// plan and is skipped whole; the others are halved until they are short
// enough to scan n by n, each c searched from the one before.
//
// Near the answer the bound rarely decides, and for the binomial formula,
// the Poisson formula and the hypergeometric method the scan goes without
// exact sums: P(X <= c) is carried from n to n + 1 by its drop (T_Termen::
// Afname, PoissonSchrede), the terms from n to n + 1 and from c to c + 1 by
// their ratios, and c(n + 1) is taken as c(n) or c(n) + 1 (one more draw
// adds at most one defective; for the Poisson count it may add more, and
// then the state is taken from the exact sums again). Under the Poisson
// formula, whose sums end at n, no c meets 1 - alfa where the risk at
// c = n, P(X > n), lies above alfa: near an AQL of 1 with a tiny alfa that
// holds at nearly every n, so that risk is carried too (T_Voorbij). Each P
// is carried with a bound on its rounding error, and every comparison
// closer to its threshold than that bound and C_Dicht (relative, ten times
// the error the exact sums are tested to) is decided on the exact P
// instead: every answer is the one the exact P gives.
namespace {

constexpr Longint C_Blok = 4;
// Blocks this short are scanned whole by the recurrences, each from the
// exact sums at its first n.
constexpr Longint C_BlokDoorloop = 512;
// Slack against the rounding of the bound.
constexpr Extended C_Marge = 1e-12L;
// A lower bound of c moved on at most this many times at one n; further
// takes the exact sums.
constexpr int C_Stappen = 8;

class T_PlanZoeker {
 public:
  T_PlanZoeker(const T_Model& M, Extended alfa, Extended p1, Extended beta, bool Doorlopen,
               T_Voortgang& Voortgang)
      : M_(M), alfa_(alfa), p1_(p1), beta_(beta), v0_(M), v1_(Bij(0, p1)), voortgang_(Voortgang) {
    doorlopen_ = Doorlopen && T_Termen::Heeft(M.Meth) && v0_.Bruikbaar() && v1_.Bruikbaar();
  }

  // P(X <= c | p1) at n meets beta.
  bool Haalt(Extended P, Longint n) const { return HoogstensAlfa(P, beta_, Bij(n, p1_)); }
  // Half the width of the band around a risk within which a P under M
  // touches it, beyond the band the carried P's own closeness covers.
  static Extended Band(const T_Model& M, Extended Risico) {
    return RaakVerbreding(M, Risico) * Risico;
  }

  // No n in A..B meets both.
  bool Geen(Longint A, Longint B) {
    const Longint c = C(A);
    if (c > B) return true;  // no n up to B has a c meeting 1 - alfa
    // above this no n up to B meets beta
    const Extended bovenBeta = beta_ + Band(Bij(B, p1_), beta_) + C_Marge;
    if (KansLinks(Bij(B, p1_), c) > bovenBeta) return true;
    if (NormaalGrens(B) > bovenBeta) return true;
    if (M_.Meth == id_PoissonFormule) return false;
    // n - c(n) only grows too, so c(n) >= n - (B - c(B)); and for a fixed
    // k, P(X <= n - k) = P(n - X >= k) grows with n under the binomial
    // and hypergeometric sums, and under both normal approximations for
    // k >= 1: at k = 0 the continuity correction's (n q + 1/2) / sqrt(n p q)
    // falls with n up to a point.
    const Longint cB = C(B);
    if (cB > B) return false;
    const bool normaal = M_.Meth == id_BinomiaalNormaal || M_.Meth == id_PoissonNormaal;
    if (normaal && cB == B) {
      // k = 0: c(n) = n wherever some c meets 1 - alfa, and (n q + 1/2) /
      // sigma (sigma^2 = n p q or n p) falls up to n = 1 / (2 q) and grows
      // after: P(X <= n | p1) is least at an end of the block or there.
      const Extended q = 1 - p1_;
      Extended laagste = std::min(KansLinks(Bij(A, p1_), A), KansLinks(Bij(B, p1_), B));
      const Extended top = q > 0 ? 1 / (2 * q) : Extended(B) + 1;
      if (top > A && top < B) {
        const Longint m = Longint(ext::floor(top));
        for (Longint n = std::max(A, m - 1); n <= std::min(B, m + 2); ++n)
          laagste = std::min(laagste, KansLinks(Bij(n, p1_), n));
      }
      return laagste > bovenBeta;
    }
    const Longint a = A - (B - cB);
    return a >= 0 && KansLinks(Bij(A, p1_), a) > bovenBeta;
  }

  // Under the normal approximations P(X <= c) is Phi((c + 1/2 - mu) /
  // sigma): every c that meets 1 - alfa has (c + 1/2 - mu0) / sigma0 above
  // z, the point where the risk 1 - Phi reaches alfa, so P(X <= c(n) | p1)
  // is at least Phi((mu0 - mu1 + z sigma0) / sigma1), which falls with n
  // (p1 > p0; (z sqrt(p0 q0) - sqrt(n) (p1 - p0)) / sqrt(p1 q1), or with p
  // for p q under the Poisson approximation). A lower bound for every n up
  // to B, 0 where it does not hold: other methods, and an alfa so small
  // that 1 - Phi keeps too few of its digits. Each step is taken a little
  // lower, against the roundings.
  Extended NormaalGrens(Longint B) {
    const bool binomiaal = M_.Meth == id_BinomiaalNormaal;
    if ((!binomiaal && M_.Meth != id_PoissonNormaal) || alfa_ < 1e-6L || !(p1_ > M_.p)) return 0;
    // a z whose risk lies surely above alfa
    if (!z_) z_ = PhiVoorbij(1 - alfa_ * (1 + 1e-9L), false) - 1e-6L;
    const T_MuSigma m0 = binomiaal ? BinomiaalMuSigma(B, M_.p) : PoissonMuSigma(B, M_.p);
    const T_MuSigma m1 = binomiaal ? BinomiaalMuSigma(B, p1_) : PoissonMuSigma(B, p1_);
    if (!(m1.sigma > 0)) return 0;
    return StandaardNormaal((m0.mu - m1.mu + *z_ * m0.sigma) / m1.sigma - 1e-6L);
  }

  std::optional<Longint> Eerste(Longint A, Longint B) {
    return EersteInBlokken(
        A, B, doorlopen_ ? C_BlokDoorloop : C_Blok,
        [this](Longint a, Longint b) { return ZoekInBlok(a, b); },
        // a stopped search skips the rest
        [this](Longint a, Longint b) { return !voortgang_.Verder(a) || Geen(a, b); });
  }

  // The first n in A..B that meets both, n by n with c carried from the
  // one before: by the recurrences where the method has them (the exact P
  // taken only where a comparison is close), else on the exact P. On the
  // recurrences c is a lower bound of c(n) that a close call at p0 leaves
  // where it is: for a tiny alfa P(X <= c | p0) lies that close to 1 - alfa
  // at nearly every n. The bound already rejects an n whose P at p1 lies
  // above beta; c(n) itself is taken from the exact sums only where n may
  // be the plan.
  std::optional<Longint> ZoekInBlok(Longint A, Longint B) {
    if (Geen(A, B)) return std::nullopt;
    const Extended doel = 1.0L - alfa_;
    T_LinkerStaart s0, s1;
    T_Voorbij voorbij;  // the Poisson formula's risk at c = n
    // c is carried while c + 1 < n, and under the Poisson formula, whose
    // terms go on past n, while c <= n
    const Longint voorbijN = v0_.Poisson() ? 1 : 0;
    Longint c = C(A);
    bool opnieuw = true;  // the state is taken from the exact sums at n
    // carried from A on, and again from an n where c may pass n, until the
    // risk lies surely within alfa
    bool voorbijBij = false, voorbijNodig = v0_.Poisson();
    for (Longint n = A; n <= B && voortgang_.Verder(n); ++n) {
      if (doorlopen_ && voorbijNodig) {
        if (voorbijBij) {
          voorbij.Stap(v0_, n - 1);
        } else {
          voorbij.Exact(v0_, n);
          voorbijBij = true;
        }
        // the smallest risk any c up to n has lies above alfa: c(n) > n
        const T_Model h0 = Bij(n, M_.p);
        if (voorbij.kans.Zeker(alfa_, Band(h0, alfa_))) {
          if (!HoogstensAlfa(voorbij.kans.P, alfa_, h0)) {
            c = std::max(c, n + 1);
            opnieuw = true;
            continue;
          }
          voorbijBij = voorbijNodig = false;
        }
      }
      if (!opnieuw && (!doorlopen_ || c >= n - 1 + voorbijN)) opnieuw = true;
      bool vast = true;  // c is c(n), not only a lower bound
      const Extended band1 = Band(Bij(n, p1_), beta_);
      if (!opnieuw) {
        s0.Stap(v0_, n - 1, c);
        s1.Stap(v1_, n - 1, c);
        // c(n) lies above every c that surely fails at p0
        vast = false;
        const Extended band0 = Band(Bij(n, M_.p), alfa_);
        for (int stap = 0; s0.L.Zeker(doel, band0); ++stap) {
          if (MinstensAlfa(s0.L.P, doel)) {
            vast = true;
            break;
          }
          if (stap == C_Stappen || c + 1 >= n + voorbijN) {
            opnieuw = true;
            voorbijNodig = voorbijNodig || (v0_.Poisson() && c + 1 >= n + voorbijN);
            break;
          }
          s0.Volgende(v0_, n, c);
          s1.Volgende(v1_, n, c);
          ++c;
        }
        // the P at p1 of a lower bound of c(n) lies above beta: no plan
        if (!opnieuw && !vast && s1.L.Zeker(beta_, band1) && !Haalt(s1.L.P, n)) continue;
        if (!vast) opnieuw = true;  // c(n) from the exact sums, upward from c
      }
      if (opnieuw) {
        // c(n) is at least c(n - 1)
        if (n > A) c = KleinsteAanvaardingsgetal(Bij(n, M_.p), alfa_, c);
        if (c > n) {
          voorbijNodig = voorbijNodig || v0_.Poisson();
          continue;
        }
        if (doorlopen_) {
          s0.Exact(v0_, n, c, KansLinks(Bij(n, M_.p), c));
          s1.Exact(v1_, n, c, KansLinks(Bij(n, p1_), c));
          opnieuw = false;
        } else {
          s1.Exact(KansLinks(Bij(n, p1_), c));
        }
      } else if (!s1.L.Zeker(beta_, band1)) {
        s1.Exact(KansLinks(Bij(n, p1_), c));
      }
      if (Haalt(s1.L.P, n)) {
        c_.emplace(n, c);
        return n;
      }
    }
    return std::nullopt;
  }

  // The smallest c at n. It lies between those of the nearest n known on
  // either side, and near the first one moved on by p0 a draw: the search
  // starts at that guess and gallops from it.
  Longint C(Longint n) {
    const auto na = c_.lower_bound(n);
    if (na != c_.end() && na->first == n) return na->second;
    Longint lo = 0, hi = n + 1, gok = 0;
    if (na != c_.end()) hi = std::min(hi, na->second);
    if (na != c_.begin()) {
      const auto voor = std::prev(na);
      lo = std::min(voor->second, n);
      gok = voor->second + Longint(ext::floor(M_.p * Extended(n - voor->first) + 0.5L));
    }
    const T_Model M = Bij(n, M_.p);
    // n + 1 stands for "none"
    const Longint c =
        EersteWaar(lo, hi, gok, [&](Longint g) { return g > n || Aanvaardt(M, alfa_, g); });
    c_.emplace(n, c);
    return c;
  }

 private:
  T_Model Bij(Longint n, Extended p) const {
    T_Model M = M_;
    M.n = n;
    M.p = p;
    return M;
  }

  T_Model M_;
  Extended alfa_, p1_, beta_;
  T_Termen v0_, v1_;
  bool doorlopen_ = false;
  std::map<Longint, Longint> c_;
  std::optional<Extended> z_;
  T_Voortgang& voortgang_;
};

}  // namespace

std::optional<T_Aanvaardingsregel> ZoekAanvaardingsregel(const T_Model& OnderP0, Extended alfa,
                                                         Extended p1, Extended beta, Longint NMax,
                                                         bool Doorlopen,
                                                         std::optional<T_Gestopt>* Gestopt) {
  if (NMax < 1) return std::nullopt;
  T_Voortgang v("Steekproefplan ontwerpen", 1, NMax);
  T_PlanZoeker z(OnderP0, alfa, p1, beta, Doorlopen, v);
  const std::optional<Longint> n = z.Eerste(1, NMax);
  if (Gestopt) *Gestopt = v.Gestopt() ? std::optional(v.StopPunt()) : std::nullopt;
  if (!n) return std::nullopt;
  return T_Aanvaardingsregel{*n, z.C(*n)};
}
