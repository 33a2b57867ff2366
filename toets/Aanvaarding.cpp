#include "toets/Aanvaarding.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "base/ExtendedMath.h"
#include "grens/GrensVraag.h"
#include "toets/Zoeken.h"

Longint KleinsteAanvaardingsgetal(const T_Model& M, Extended alfa, Longint Vanaf) {
  const Extended doel = 1.0L - alfa;
  return EersteWaar(Vanaf, M.n, [&](Longint c) {
    const Extended P = KansLinks(M, c);
    return P >= doel || RaaktAlfa(P, doel);
  });
}

// For a fixed c, P(X <= c) falls as n grows under every method (more draws;
// a larger mean of the approximations), and it grows with c. So the
// smallest c that meets 1 - alfa under p0 only grows with n, and over a
// block A..B of sample sizes P(X <= c(n) | p1) at any n is at least
// P(X <= c(A) | p1) at B. A block whose bound lies above beta holds no
// plan and is skipped whole; the others are halved until they are short
// enough to scan n by n, each c searched from the one before.
namespace {

constexpr Longint C_Blok = 4;
// Slack against the rounding of the bound.
constexpr Extended C_Marge = 1e-12L;

class T_Zoeker {
 public:
  T_Zoeker(const T_Model& M, Extended alfa, Extended p1, Extended beta)
      : M_(M), alfa_(alfa), p1_(p1), beta_(beta) {}

  bool Voldoet(Longint n) {
    const Longint c = C(n);
    if (c > n) return false;
    const Extended P = KansLinks(Bij(n, p1_), c);
    return P <= beta_ || RaaktAlfa(P, beta_);
  }

  // No n in A..B meets both.
  bool Geen(Longint A, Longint B) {
    const Longint c = C(A);
    if (c > B) return true;  // no n up to B has a c meeting 1 - alfa
    return KansLinks(Bij(B, p1_), c) > beta_ + C_Marge;
  }

  std::optional<Longint> Eerste(Longint A, Longint B) {
    if (B - A < C_Blok) {
      for (Longint n = A; n <= B; ++n)
        if (Voldoet(n)) return n;
      return std::nullopt;
    }
    if (Geen(A, B)) return std::nullopt;
    const Longint m = A + (B - A) / 2;
    if (const auto r = Eerste(A, m)) return r;
    return Eerste(m + 1, B);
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
    gok = std::clamp(gok, lo, hi);
    const T_Model M = Bij(n, M_.p);
    const Extended doel = 1.0L - alfa_;
    const auto Waar = [&](Longint c) {
      if (c > n) return true;  // n + 1 stands for "none"
      const Extended P = KansLinks(M, c);
      return P >= doel || RaaktAlfa(P, doel);
    };
    Longint c;
    if (!Waar(gok)) {
      c = EersteWaar(gok + 1, hi, Waar);
    } else {
      // downward from the guess in doubling steps, then by bisection
      Longint waar = gok, stap = 1;
      Longint onwaar = lo - 1;  // Waar is false here, or it is before lo
      while (waar > lo) {
        const Longint g = std::max(lo, waar - stap);
        if (!Waar(g)) {
          onwaar = g;
          break;
        }
        waar = g;
        stap *= 2;
      }
      while (waar - onwaar > 1) {
        const Longint m = onwaar + (waar - onwaar) / 2;
        (Waar(m) ? waar : onwaar) = m;
      }
      c = waar;
    }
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
  std::map<Longint, Longint> c_;
};

}  // namespace

std::optional<T_Aanvaardingsregel> ZoekAanvaardingsregel(const T_Model& OnderP0, Extended alfa,
                                                         Extended p1, Extended beta, Longint NMax) {
  if (NMax < 1) return std::nullopt;
  T_Zoeker z(OnderP0, alfa, p1, beta);
  const std::optional<Longint> n = z.Eerste(1, NMax);
  if (!n) return std::nullopt;
  return T_Aanvaardingsregel{*n, z.C(*n)};
}
