// The carry of a method's terms and tails from one sample size to the next,
// shared by the searches that scan n one by one (the sample size of
// "Toetsen", the plan of "Steekproefplan"): the binomial formula's, the
// Poisson formula's and the hypergeometric method's distribution at p, how
// P(X = j) moves from n to n + 1 and from j to j + 1, and how a tail moves
// with n. A carried P keeps a bound on its rounding error; a comparison
// closer to its threshold than that bound and C_Dicht is decided on the
// exact P instead, so a search that carries gives the answer the exact P
// gives.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/ExtendedMath.h"
#include "base/KVTTypes.h"
#include "math/KVTMath.h"
#include "toets/Toets.h"

// Relative: ten times the error the exact sums are tested to.
inline constexpr Extended C_Dicht = 1e-13L;
// The unit roundoff of Extended, and the relative error allowed for a term
// taken from the exact functions (as for the sums).
inline constexpr Extended C_u = 0x1p-64L;
inline constexpr Extended C_TermFout = 1e-13L;

// A P carried by recurrences and a bound on |P - the exact P|.
struct T_Gedragen {
  Extended P = 0;
  Extended fout = 0;

  // The exact P lies on the same side of Doel, and of the edges of a band
  // of half-width Band around it (where a P touches Doel).
  bool Zeker(Extended Doel, Extended Band = 0) const {
    return ext::fabs(P - Doel) > fout + C_Dicht * Doel + Band;
  }
};

class T_Termen {
 public:
  explicit T_Termen(const T_Model& M);
  // The methods whose terms have these recurrences.
  static bool Heeft(T_Meth Meth);
  // Some mass lies on either side of every count: the ratios hold.
  bool Bruikbaar() const;

  T_Model Bij(Longint n) const;
  // P_n(X = j) from the exact functions, 0 outside the support.
  Extended Term(Longint n, Longint j) const;
  T_Kansverdeling Verdeling(Longint n) const;

  // P_n(X <= c) - P_{n+1}(X <= c) from t = P_n(X = c), for the binomial
  // formula and the hypergeometric method.
  Extended Afname(Longint n, Longint c, Extended t) const;
  // The Poisson formula's step from n to n + 1 at c <= n, from t = P_n(X = c):
  // X grows by an independent Poisson count Y of the growth h of lambda.
  struct T_PoissonSchrede {
    Extended afname = 0;      // P_n(X <= c) - P_{n+1}(X <= c)
    Extended rest = 0;        // a bound on what the sum of afname leaves out
    Extended afnameFout = 0;  // the relative error of afname beyond that of t
    Extended term = 0;        // P_{n+1}(X = c)
    Extended geen = 0;        // P(Y = 0)
    Extended fout = 0;        // the relative error of term beyond that of t
  };
  T_PoissonSchrede PoissonSchrede(Longint n, Longint c, Extended t) const;
  // P_{n+1}(X = j + 1) / P_{n+1}(X = j) of the Poisson formula.
  Extended PoissonOmhoog(Longint n, Longint j) const;
  // The Poisson formula's mean at n; 0 for the others.
  bool Poisson() const { return M_.Meth == id_PoissonFormule; }
  Extended Lambda(Longint n) const;
  // P_{n+1}(X = j) / P_n(X = j), for j <= n; not for the Poisson formula.
  Extended NaarN1(Longint n, Longint j) const;
  // The terms t = P_n(X = j) and t1 = P_n(X = j + 1) moved to n + 1, j < n.
  void NaarN1(Longint n, Longint j, Extended& t, Extended& t1) const;
  // P_n(X = j + 1) from Term = P_n(X = j) by the ratio math/ gives; 0 where
  // j + 1 lies outside the support, and where j + 1 is its first count (the
  // ratio from 0 says nothing) the term there (EersteTerm).
  Extended Omhoog(Longint n, Longint j, Extended Term) const;

 private:
  // The chance that draw n + 1 has the property after j of n had it: p, or
  // (M - j) / (N - n) without replacement.
  Extended Succes(Longint n, Longint j) const;
  // P(Y = i) and P(Y > i) for i = 0, 1, ... while they matter, Y Poisson
  // with mean h.
  struct T_Groei {
    Extended h = 0;
    bool dubbel = false;  // verhouding holds P(Y > i) / P(Y = i)
    std::vector<Extended> kans, boven;
    std::vector<double> verhouding;
  };
  const T_Groei& PoissonBoven(Extended h) const;

  // What every tail's step from n to n + 1 and move up at n uses, formed
  // once per n: a pass carries four tails, each asking for them.
  struct T_BijN {
    Longint n = -1;
    T_Kansverdeling verdeling;
    T_Drager drager;
    std::optional<T_Verhoudingen> verhoudingen;
  };
  struct T_PoissonStap {
    Longint n = -1;
    Extended lambda = 0, lambda1 = 0, terug = 0;  // at n and n + 1, 1 / lambda
    const T_Groei* groei = nullptr;
  };
  const T_BijN& BijN(Longint n) const;
  // P_n(X = lo) at the support's first count lo: from the exact functions,
  // or carried from n - 1 where that count moved up with n.
  Extended EersteTerm(Longint n, Longint lo) const;
  struct T_Rand {
    Longint n = -1, lo = -1, stappen = 0;
    Extended term = 0;
  };
  const T_PoissonStap& PoissonStap(Longint n) const;

  T_Model M_;
  Longint Mpop_ = 0;
  mutable std::map<Extended, T_Groei> boven_;
  mutable T_BijN bijN_;
  mutable T_Rand rand_;
  mutable T_PoissonStap stap_;
  mutable std::array<const T_Groei*, 4> recent_{};
};

// P(X <= c) at n carried with the terms at c and c + 1; c = -1 is the empty
// tail (P 0, the term at c 0).
struct T_LinkerStaart {
  T_Gedragen L;
  Extended t = 0, t1 = 0;
  Extended tFout = 0;  // relative, of t and t1

  // From the exact functions, Pc the exact P(X <= c).
  void Exact(const T_Termen& V, Longint n, Longint c, Extended Pc);
  // The exact P(X <= c) in place of the carried one.
  void Exact(Extended Pc) { L = {Pc, 0}; }
  // n to n + 1 with c kept; c < n.
  void Stap(const T_Termen& V, Longint n, Longint c);
  // c to c + 1 at n.
  void Volgende(const T_Termen& V, Longint n, Longint c);
};

// P(X >= b) at n as the method sums it, b..n (b = n + 1 is the empty tail),
// carried with the term at b - 1: the whole tail from b, less (for the
// Poisson formula) the mass above n, carried with the term at n.
// P(X > n) at n, the mass the Poisson formula's upper sums leave out (0
// for the other methods), carried with the term at n.
struct T_Voorbij {
  T_Gedragen kans;
  Extended bijN = 0;   // P(X = n)
  Extended tFout = 0;  // relative, of bijN

  void Exact(const T_Termen& V, Longint n);
  // n to n + 1.
  void Stap(const T_Termen& V, Longint n);
};

struct T_RechterStaart {
  T_Gedragen boven;    // P(X >= b), the whole tail
  T_Voorbij voorbij;   // P(X > n)
  Extended voor = 0;   // P(X = b - 1)
  Extended tFout = 0;  // relative, of voor

  // The method's P(X >= b).
  T_Gedragen R() const;
  void Exact(const T_Termen& V, Longint n, Longint b);
  // n to n + 1 with b kept; b <= n + 1. Without MetVoorbij the mass above
  // n is left where it is (and R() means nothing until it is taken again).
  void Stap(const T_Termen& V, Longint n, Longint b, bool MetVoorbij = true);
  // b to b + 1 at n (b <= n).
  void Volgende(const T_Termen& V, Longint n, Longint b);
};
