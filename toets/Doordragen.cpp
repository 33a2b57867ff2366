#include "toets/Doordragen.h"

#include <utility>

#include "methods/KansMet.h"
#include "methods/MethodeParameters.h"

T_Termen::T_Termen(const T_Model& M) : M_(M) {
  if (M.Meth == id_Hypergeometrisch) Mpop_ = AantalMetEigenschap(M.Npop, M.p);
}

bool T_Termen::Heeft(T_Meth Meth) {
  return Meth == id_BinomiaalFormule || Meth == id_PoissonFormule || Meth == id_Hypergeometrisch;
}

bool T_Termen::Bruikbaar() const {
  switch (M_.Meth) {
    case id_Hypergeometrisch: return Mpop_ > 0 && Mpop_ < M_.Npop;
    case id_PoissonFormule: return M_.p > 0;
    default: return M_.p > 0 && M_.p < 1;
  }
}

T_Model T_Termen::Bij(Longint n) const {
  T_Model m = M_;
  m.n = n;
  return m;
}

// The distribution's own term: the Poisson one past n too, where the
// method's region may reach.
Extended T_Termen::Term(Longint n, Longint j) const { return ::Term(Verdeling(n), j); }

T_Kansverdeling T_Termen::Verdeling(Longint n) const {
  switch (M_.Meth) {
    case id_Hypergeometrisch: return HyperGeoVerdeling(M_.Npop, n, Mpop_);
    case id_PoissonFormule: return PoissonVerdeling(PoissonLambda(n, M_.p));
    default: return BinomiaalVerdeling(n, M_.p);
  }
}

Extended T_Termen::Lambda(Longint n) const { return Poisson() ? PoissonLambda(n, M_.p) : 0.0L; }

Extended T_Termen::Succes(Longint n, Longint j) const {
  return M_.Meth == id_Hypergeometrisch ? Extended(Mpop_ - j) / Extended(M_.Npop - n) : M_.p;
}

// With replacement or without: the chance that draw n + 1 has the property,
// times t. Poisson: lambda grows by h, and X by an independent Poisson count
// Y of mean h, so the drop is the sum over i of P_n(X = c - i) P(Y > i); its
// terms fall by at least 1 / (i + 2) each (c <= n), so the rest is at most
// the last.
Extended T_Termen::Afname(Longint n, Longint c, Extended t, Extended& Rest) const {
  Rest = 0;
  if (M_.Meth != id_PoissonFormule) return Succes(n, c) * t;
  const Extended lambda = PoissonLambda(n, M_.p), terug = 1 / lambda;
  const std::vector<Extended>& Y = PoissonBoven(PoissonLambda(n + 1, M_.p) - lambda);
  Extended d = 0, f = t;
  for (Longint i = 0; i <= c && i < Longint(Y.size()); ++i) {
    const Extended term = f * Y[std::size_t(i)];
    d += term;
    if (term <= C_u * d) {
      Rest = term;
      break;
    }
    f *= Extended(c - i) * terug;
  }
  return d;
}

Extended T_Termen::NaarN1(Longint n, Longint j) const {
  if (M_.Meth == id_PoissonFormule) {
    const Extended lambda = PoissonLambda(n, M_.p);
    const Extended h = PoissonLambda(n + 1, M_.p) - lambda;
    return ext::exp(Extended(j) * ext::log1p(h / lambda) - h);
  }
  const Extended r = (Extended(n) + 1) / (Extended(n) + 1 - Extended(j));
  return M_.Meth == id_Hypergeometrisch
             ? r * Extended(M_.Npop - Mpop_ - n + j) / Extended(M_.Npop - n)
             : r * (1 - M_.p);
}

void T_Termen::NaarN1(Longint n, Longint j, Extended& t, Extended& t1) const {
  const Extended r = NaarN1(n, j);
  t *= r;
  t1 *= M_.Meth == id_PoissonFormule ? r * (PoissonLambda(n + 1, M_.p) / PoissonLambda(n, M_.p))
                                     : NaarN1(n, j + 1);
}

// A term from the exact functions has at most the relative error C_TermFout,
// which every carried term's bound already holds.
Extended T_Termen::Omhoog(Longint n, Longint j, Extended Term) const {
  const T_Kansverdeling v = Verdeling(n);
  const T_Drager d = Drager(v);
  if (j >= d.hi) return 0.0L;
  if (j >= d.lo) return Term * T_Verhoudingen(v).Omhoog(j);
  if (j + 1 < d.lo) return 0.0L;  // below the support
  return ::Term(v, d.lo);
}

// The differences of n p from n to n + 1 take a few values near p (n p is
// rounded), each kept once made.
const std::vector<Extended>& T_Termen::PoissonBoven(Extended h) const {
  const auto it = boven_.find(h);
  if (it != boven_.end()) return it->second;
  if (boven_.size() >= 64) boven_.clear();
  std::vector<Extended> g{ext::exp(-h)};
  while (g.size() < 64 && g.back() > C_u * C_u * g.front())
    g.push_back(g.back() * h / Extended(g.size()));
  std::vector<Extended> boven(g.size(), 0);
  Extended rest = 0;
  for (std::size_t i = g.size(); i-- > 0;) {
    boven[i] = rest;
    rest += g[i];
  }
  return boven_.emplace(h, std::move(boven)).first->second;
}

void T_LinkerStaart::Exact(const T_Termen& V, Longint n, Longint c, Extended Pc) {
  L = {Pc, 0};
  t = c >= 0 ? V.Term(n, c) : 0.0L;
  t1 = c + 1 <= n || V.Poisson() ? V.Term(n, c + 1) : 0.0L;
  tFout = C_TermFout;
}

// A term outside the support is 0 and stays 0 where it is carried: its ratio
// need not exist.
void T_LinkerStaart::Stap(const T_Termen& V, Longint n, Longint c) {
  Extended rest;
  const Extended d = V.Afname(n, c, t, rest);
  L.P -= d;
  L.fout += d * (tFout + 64 * C_u) + rest + C_u * ext::fabs(L.P);
  Extended a = t, b = t1;
  V.NaarN1(n, c, a, b);
  if (t != 0) t = a;
  if (t1 != 0) t1 = b;
  tFout += 16 * C_u;
}

void T_LinkerStaart::Volgende(const T_Termen& V, Longint n, Longint c) {
  L.P += t1;
  L.fout += t1 * tFout + C_u * L.P;
  t = t1;
  t1 = V.Omhoog(n, c + 1, t1);
  tFout += 8 * C_u;
}

T_Gedragen T_RechterStaart::R() const {
  const Extended P = boven.P - voorbij.P;
  return {P, boven.fout + voorbij.fout + C_u * ext::fabs(P)};
}

void T_RechterStaart::Exact(const T_Termen& V, Longint n, Longint b) {
  const Extended E = V.Poisson() ? PoissonCumulatief(V.Lambda(n), n + 1, MaxLongint) : 0.0L;
  voorbij = {E, 0};
  boven = {(b <= n ? KansRechts(V.Bij(n), b) : 0.0L) + E, E * C_u};
  voor = b >= 1 && b - 1 <= n ? V.Term(n, b - 1) : 0.0L;
  bijN = V.Poisson() ? V.Term(n, n) : 0.0L;
  tFout = C_TermFout;
}

// The whole tail from b grows by what the tail up to b - 1 loses. For the
// Poisson formula the mass above n grows by what the tail up to n loses and
// gives up the term at n + 1.
void T_RechterStaart::Stap(const T_Termen& V, Longint n, Longint b) {
  Extended rest;
  const Extended e = V.Afname(n, b - 1, voor, rest);
  boven.P += e;
  boven.fout += e * (tFout + 64 * C_u) + rest + C_u * boven.P;
  if (V.Poisson()) {
    Extended restN;
    const Extended eN = V.Afname(n, n, bijN, restN);
    const Extended volgend = bijN * V.NaarN1(n, n) * (V.Lambda(n + 1) / Extended(n + 1));
    voorbij.P += eN - volgend;
    voorbij.fout += eN * (tFout + 64 * C_u) + restN + volgend * (tFout + 24 * C_u) +
                    C_u * (ext::fabs(voorbij.P) + eN);
    bijN = volgend;
  }
  if (voor != 0) voor *= V.NaarN1(n, b - 1);
  tFout += 24 * C_u;
}

void T_RechterStaart::Volgende(const T_Termen& V, Longint n, Longint b) {
  const Extended bijB = V.Omhoog(n, b - 1, voor);
  boven.P -= bijB;
  boven.fout += bijB * tFout + C_u * ext::fabs(boven.P);
  voor = bijB;
  tFout += 8 * C_u;
}
