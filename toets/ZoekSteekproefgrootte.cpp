#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

#include "base/ExtendedMath.h"
#include "toets/Doorloop.h"
#include "toets/Toets.h"
#include "toets/Zoeken.h"

// Exact power is a sawtooth in n, so neither answer is a bisection on the
// power itself. Two facts give bounds over a block A..B of sample sizes:
// for a fixed count g, P(X <= g) falls and P(X >= g) grows with n under
// every method (more draws; a larger mean n p of the approximations); so
// under p0 both sides of the region only grow with n, and under p1 the
// power of any n in A..B lies between the power of the rule with the
// region's inner sides at B and A taken at the n that makes each tail
// smallest or largest. A block whose bound decides is skipped whole; the
// others are halved until they are short enough to scan n by n, each
// region searched from the previous one.
//
// Where p0 is near 1 the sides move by nearly one count per n, and those
// bounds are loose over any block longer than a standard deviation. The
// count without the property, n - X, gives a second pair: for the methods
// in which P(X >= n - c) falls and P(X <= n - c) grows with n for fixed c
// (the binomial and hypergeometric sums, both normal approximations; not
// the Poisson sums), n minus each side only grows with n too, which bounds
// the power by the sides at the other end of the block shifted by its
// length. Each bound holds on its own, so the tighter one is taken.
//
// Under the normal approximations the sides follow the mean and the
// standard deviation at every n: with P(X <= g) = Phi((g + 1/2 - mu) /
// sigma), the left side a has a + 1/2 <= mu0 + zL sigma0, where zL is where
// the normal distribution function passes alpha, and the right side b has
// b - 1/2 >= mu0 + zR sigma0; each side is also less than a count away from
// those. So the power at n lies near Phi((mu0 + zL sigma0 - mu1) / sigma1)
// + 1 - Phi((mu0 + zR sigma0 - mu1) / sigma1), whose arguments are
// c1 sqrt(n) + c0 + c-1 / sqrt(n): over a block they take their extremes at
// its ends or at one point between. This bounds the power over any block
// without a search of its sides: where p1 lies close to p0 the bounds above
// are loose over every block longer than a few n, and this one is not.
// zL and zR are found once on the program's own Phi, whose error is below
// 7.5e-8 (Abramowitz and Stegun 26.2.17): each bound takes twice that as
// slack, so it holds for the true Phi's order, whatever the polynomial's.
//
// The binomial formula, the Poisson formula and the hypergeometric method
// take one pass over n instead (Doorloop).
namespace {

constexpr Longint C_Blok = 32;
// Slack against the rounding of the bounds' tails.
constexpr Extended C_Marge = 1e-12L;
// The slack of the normal approximations' smooth bounds: the error of the
// program's Phi, 7.5e-8, twice over in each side's bound, and more.
constexpr Extended C_PhiFout = 2e-7L;
constexpr Extended C_MargeNormaal = 1e-6L;

// f(x) = c1 x + c0 + cm1 / x for x = sqrt(n) > 0, with its least and
// greatest value over an interval: at an end, or where f' = 0 when c1 and
// cm1 have the same sign.
struct T_Wortelvorm {
  Extended c1 = 0, c0 = 0, cm1 = 0;
  Extended operator()(Extended x) const { return c1 * x + c0 + cm1 / x; }
  Extended Binnen(Extended a, Extended b) const {
    if (c1 == 0 || cm1 == 0 || (c1 > 0) != (cm1 > 0)) return a;
    return std::clamp(ext::sqrt(cm1 / c1), a, b);
  }
  Extended Kleinste(Extended a, Extended b) const {
    return std::min({(*this)(a), (*this)(b), (*this)(Binnen(a, b))});
  }
  Extended Grootste(Extended a, Extended b) const {
    return std::max({(*this)(a), (*this)(b), (*this)(Binnen(a, b))});
  }
};

class T_SteekproefZoeker {
 public:
  T_SteekproefZoeker(const T_Model& H0, T_Alternatief H1, Extended alfa, Extended p1, Extended V,
                     Longint NMax, T_Voortgang& Voortgang)
      : H0_(H0), H1_(H1), alfa_(alfa), p1_(p1), V_(V), voortgang_(Voortgang) {
    if (Normaal()) Glad(NMax);
  }

  bool Haalt(Extended P) const { return MinstensAlfa(P, V_); }

  // The power at n, each computed once: both searches scan the stretch
  // where the sawtooth crosses the wanted power.
  Extended Vermogen(Longint n) {
    const auto it = vermogens_.find(n);
    if (it != vermogens_.end()) return it->second;
    const Extended P = KansVanRegel(RegelVan(H1_, Bij(n, H0_.p), Grenzen(n)), Bij(n, p1_));
    vermogens_.emplace(n, P);
    return P;
  }

  // The greatest power any n in A..B can have, and the least.
  Extended Hoogstens(Longint A, Longint B) {
    const T_Gebiedsgrenzen a = Grenzen(A), b = Grenzen(B);
    Extended links = Links(A, b.links), rechts = Rechts(B, a.rechts, B);
    // Under the normal approximations the right side is absent at n where
    // P(X >= n) under p0 lies above alpha, which grows less likely with n
    // ((n q - 1/2) / sigma grows): absent at B, it is absent in the whole
    // block (near p0 = 1 over most of the range).
    if (Normaal() && b.rechts > B) rechts = 0;
    if (Gespiegeld()) {
      const Longint d = B - A;
      links = std::min(links, Links(B, a.links + d));
      rechts = std::min(rechts, Rechts(A, b.rechts - d, B));
    }
    return links + rechts;
  }
  Extended Minstens(Longint A, Longint B) {
    const T_Gebiedsgrenzen a = Grenzen(A), b = Grenzen(B);
    Extended links = Links(B, a.links), rechts = Rechts(A, b.rechts, A);
    if (Gespiegeld()) {
      // a side present at A stays present up to B
      const Longint d = B - A;
      if (a.links >= 0 && b.links - d >= 0) links = std::max(links, Links(A, b.links - d));
      if (a.rechts <= A) rechts = std::max(rechts, Rechts(B, a.rechts + d, B));
    }
    return links + rechts;
  }

  // The smooth bounds of the normal approximations over A..B: the power
  // at any n there is at most GladHoogstens + C_MargeNormaal and at least
  // GladMinstens - C_MargeNormaal.
  Extended GladHoogstens(Longint A, Longint B) const {
    const Extended a = ext::sqrt(Extended(A)), b = ext::sqrt(Extended(B));
    Extended P = 0;
    if (H1_ != T_Alternatief::Rechts) P += StandaardNormaal(glad_.linksHoog.Grootste(a, b));
    if (H1_ != T_Alternatief::Links) P += 1 - StandaardNormaal(glad_.rechtsLaag.Kleinste(a, b));
    return std::min<Extended>(P, 1);
  }
  Extended GladMinstens(Longint A, Longint B) const {
    const Extended a = ext::sqrt(Extended(A)), b = ext::sqrt(Extended(B));
    Extended P = 0;
    // a side counts where it is present at every n of the block
    if (H1_ != T_Alternatief::Rechts && glad_.linksEr.Kleinste(a, b) >= 0)
      P += StandaardNormaal(std::min(glad_.linksLaag.Kleinste(a, b), glad_.alles.Kleinste(a, b)));
    if (H1_ != T_Alternatief::Links && glad_.rechtsEr.Kleinste(a, b) >= 0)
      P += 1 -
           StandaardNormaal(std::max(glad_.rechtsHoog.Grootste(a, b), glad_.niets.Grootste(a, b)));
    // sides that meet reject every count once: P(X <= n)
    return std::min(P, StandaardNormaal(glad_.alles.Kleinste(a, b)));
  }

  // The smallest n in A..B that reaches the power.
  std::optional<Longint> Eerste(Longint A, Longint B) {
    return EersteInBlokken(
        A, B, C_Blok,
        [this](Longint a, Longint b) -> std::optional<Longint> {
          for (Longint n = a; n <= b && voortgang_.Verder(n); ++n)
            if (Haalt(Vermogen(n))) return n;
          return std::nullopt;
        },
        // a stopped search skips the rest
        [this](Longint a, Longint b) {
          return !voortgang_.Verder(a) || (glad_.er && GladHoogstens(a, b) + C_MargeNormaal < V_) ||
                 Hoogstens(a, b) < V_ - C_Marge;
        });
  }

  // The largest n in A..B that does not reach it.
  std::optional<Longint> LaatsteNiet(Longint A, Longint B) {
    if (B - A < C_Blok) {
      std::optional<Longint> r;
      for (Longint n = A; n <= B && voortgang_.Verder(n); ++n)
        if (!Haalt(Vermogen(n))) r = n;
      return r;
    }
    if (!voortgang_.Verder(B) || (glad_.er && GladMinstens(A, B) - C_MargeNormaal > V_) ||
        Minstens(A, B) >= V_ + C_Marge)
      return std::nullopt;
    const Longint m = A + (B - A) / 2;
    if (const auto r = LaatsteNiet(m + 1, B)) return r;
    return LaatsteNiet(A, m);
  }

  // The region's sides at n, searched from those of the nearest smaller n
  // already known.
  T_Gebiedsgrenzen Grenzen(Longint n) {
    const auto it = grenzen_.find(n);
    if (it != grenzen_.end()) return it->second;
    T_Gebiedsgrenzen start{-1, 0};
    const auto na = grenzen_.lower_bound(n);
    if (na != grenzen_.begin()) start = std::prev(na)->second;
    const T_Gebiedsgrenzen g = ZoekGrenzen(H1_, Bij(n, H0_.p), alfa_, start);
    grenzen_.emplace(n, g);
    return g;
  }

 private:
  // The bounds by the count without the property hold for this method.
  bool Gespiegeld() const { return H0_.Meth != id_PoissonFormule; }
  bool Normaal() const { return H0_.Meth == id_BinomiaalNormaal || H0_.Meth == id_PoissonNormaal; }

  // The smooth bounds' forms in sqrt(n), where both distributions have a
  // spread (mu = p n, sigma = s sqrt(n) in either approximation).
  struct T_Glad {
    bool er = false;
    T_Wortelvorm linksHoog, linksLaag, rechtsLaag, rechtsHoog;  // the power's arguments
    T_Wortelvorm alles, niets;       // of P(X <= n) and P(X <= -1) under p1
    T_Wortelvorm linksEr, rechtsEr;  // >= 0 where a side is surely present
  };
  void Glad(Longint NMax) {
    const Extended p0 = H0_.p, p1 = p1_;
    const bool binomiaal = H0_.Meth == id_BinomiaalNormaal;
    if (!(p0 > 0 && p1 > 0 && p0 <= 1 && p1 <= 1) || (binomiaal && (p0 == 1 || p1 == 1))) return;
    const Extended s0 = ext::sqrt(binomiaal ? p0 * (1 - p0) : p0);
    const Extended s1 = ext::sqrt(binomiaal ? p1 * (1 - p1) : p1);
    const Extended staart = StaartAlfa(H1_, alfa_);
    // A side's tail at most alpha, touching included, lies below Hoog; one
    // that fails lies above staart.
    const Extended hoog = staart * (1 + 2 * RaakAfstand(Bij(NMax, p0), staart / 2));
    const Extended zLHoog = PhiVoorbij(hoog + C_PhiFout, true);
    const Extended zLLaag = PhiVoorbij(staart - C_PhiFout, false);
    const Extended zRLaag = PhiVoorbij(1 - hoog - C_PhiFout, false);
    const Extended zRHoog = PhiVoorbij(1 - staart + C_PhiFout, true);
    const Extended d = (p0 - p1) / s1, r = s0 / s1;
    // (mu0 + z sigma0 + e - mu1) / sigma1
    const auto vorm = [&](Extended z, Extended e) -> T_Wortelvorm {
      if (ext::isinf(z)) return {0, z, 0};
      return {d, z * r, e / s1};
    };
    glad_.linksHoog = vorm(zLHoog, 0);
    glad_.linksLaag = vorm(zLLaag, -1);
    glad_.rechtsLaag = vorm(zRLaag, 0);
    glad_.rechtsHoog = vorm(zRHoog, 1);
    glad_.alles = {(1 - p1) / s1, 0, 0.5L / s1};
    glad_.niets = {-p1 / s1, 0, -0.5L / s1};
    // mu0 + zLLaag sigma0 - 3/2 and n - mu0 - zRHoog sigma0 - 3/2, over x
    // = sqrt(n) divided by x: the side is present where that is >= 0
    glad_.linksEr =
        ext::isinf(zLLaag) ? T_Wortelvorm{0, -1, 0} : T_Wortelvorm{p0, zLLaag * s0, -1.5L};
    glad_.rechtsEr =
        ext::isinf(zRHoog) ? T_Wortelvorm{0, -1, 0} : T_Wortelvorm{1 - p0, -zRHoog * s0, -1.5L};
    glad_.er = true;
  }

  T_Model Bij(Longint n, Extended p) const {
    T_Model M = H0_;
    M.n = n;
    M.p = p;
    return M;
  }

  // P(X <= a | p1) at n, 0 without a left side.
  Extended Links(Longint n, Longint a) const {
    return H1_ != T_Alternatief::Rechts && a >= 0 ? KansLinks(Bij(n, p1_), a) : 0.0L;
  }
  // P(X >= b | p1) at n; 0 when b lies beyond Tot, where a side may be
  // absent.
  Extended Rechts(Longint n, Longint b, Longint Tot) const {
    return H1_ != T_Alternatief::Links && b <= Tot ? KansRechts(Bij(n, p1_), b) : 0.0L;
  }

  T_Model H0_;
  T_Alternatief H1_;
  Extended alfa_, p1_, V_;
  std::map<Longint, T_Gebiedsgrenzen> grenzen_;
  std::map<Longint, Extended> vermogens_;
  T_Voortgang& voortgang_;
  T_Glad glad_;
};

}  // namespace

T_Steekproefgrootte ZoekSteekproefgrootte(const T_Model& OnderH0, T_Alternatief H1, Extended alfa,
                                          Extended p1, Extended vermogen, Longint NMax) {
  T_Steekproefgrootte S;
  S.NMax = NMax;
  if (NMax < 1) return S;
  T_Voortgang v("Steekproefgrootte zoeken", 1, NMax);
  T_SteekproefZoeker z(OnderH0, H1, alfa, p1, vermogen, NMax, v);
  {
    const std::optional<T_Doorloop> d = Doorloop(
        OnderH0, H1, alfa, p1, vermogen, NMax, [&z](Longint n) { return z.Grenzen(n); },
        [&z](Longint n) { return z.Vermogen(n); }, [&z](Extended P) { return z.Haalt(P); }, v);
    if (d) {
      if (v.Gestopt()) {
        S.gehaald = d->gehaald;
        S.kleinsteN = d->kleinsteN;
        S.gestopt = v.StopPunt();
        return S;
      }
      if (!d->gehaald) return S;
      S.gehaald = true;
      S.kleinsteN = d->kleinsteN;
      S.blijft = !d->laatsteNiet || *d->laatsteNiet < NMax;
      if (S.blijft) S.blijftVanaf = d->laatsteNiet ? *d->laatsteNiet + 1 : d->kleinsteN;
      return S;
    }
  }
  const std::optional<Longint> eerste = z.Eerste(1, NMax);
  if (eerste) {
    S.gehaald = true;
    S.kleinsteN = *eerste;
  }
  if (v.Gestopt()) S.gestopt = v.StopPunt();
  if (!eerste || S.gestopt) return S;
  const std::optional<Longint> niet = z.LaatsteNiet(*eerste, NMax);
  if (v.Gestopt()) {
    S.gestopt = v.StopPunt();
    return S;
  }
  S.blijft = !niet || *niet < NMax;
  if (S.blijft) S.blijftVanaf = niet ? *niet + 1 : *eerste;
  return S;
}
