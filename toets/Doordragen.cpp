#include "toets/Doordragen.h"

#include <algorithm>
#include <array>
#include <cmath>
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
// times t.
Extended T_Termen::Afname(Longint n, Longint c, Extended t) const { return Succes(n, c) * t; }

// With f_i = P_n(X = c - i): the drop is the sum of f_i P(Y > i), the term
// at c the sum of f_i P(Y = i). In both f_{i+1} / f_i <= c / lambda and the
// weights fall by at least h / (i + 1), so the i-th term is at most q^i / i!
// times the first, q = c h / lambda (about p c / (n p)): the first K terms
// leave out less than 2^-67 of either sum, K the first with q^K / K! <=
// 2^-68 (and q <= (K + 1) / 2, so that what follows adds at most as much
// again). The term's relative error: that of t, three units for each step
// of f_i, two for each of P(Y = i) and the sum's rounding, within 6 units
// per term summed and 8 more.
//
// The terms from the first E with q^E / E! <= 2^-16 on hold less than
// 2^-15 of each sum: they are summed in double, relative to the E-th, each
// the one before times (c - i) (h / lambda) / (i + 1), P(Y > i) as
// P(Y = i) times a ratio. Their relative error stays within 150 units of a
// double, at most 10 units of Extended in the whole sum.
namespace {

constexpr int C_Groeiterm = 32;  // P(Y = i) kept for i < C_Groeiterm

// The largest q for which K terms leave out at most 2^-Bits of the sum
// (Bits > 2), K < C_Groeiterm.
template <int Bits>
const std::array<double, C_Groeiterm>& Drempels() {
  static const std::array<double, C_Groeiterm> d = [] {
    std::array<double, C_Groeiterm> a{};
    double logFac = 0;
    for (int K = 1; K < C_Groeiterm; ++K) {
      logFac += std::log(double(K));
      a[std::size_t(K)] =
          std::min((1 - 1e-9) * std::exp((logFac - Bits * std::log(2.0)) / K), (K + 1) / 2.0);
    }
    return a;
  }();
  return d;
}

// The smallest K whose threshold q stays within; C_Groeiterm when none.
template <int Bits>
int Termen(double q) {
  const std::array<double, C_Groeiterm>& d = Drempels<Bits>();
  int K = 1;
  while (K < C_Groeiterm && q > d[std::size_t(K)]) ++K;
  return K;
}

const std::array<double, C_Groeiterm + 1>& Omgekeerd() {
  static const std::array<double, C_Groeiterm + 1> d = [] {
    std::array<double, C_Groeiterm + 1> a{};
    for (std::size_t i = 1; i < a.size(); ++i) a[i] = 1.0 / double(i);
    return a;
  }();
  return d;
}

}  // namespace

T_Termen::T_PoissonSchrede T_Termen::PoissonSchrede(Longint n, Longint c, Extended t) const {
  const T_PoissonStap& s = PoissonStap(n);
  const T_Groei& G = *s.groei;
  T_PoissonSchrede r;
  r.geen = G.kans.front();
  r.afnameFout = 64 * C_u;
  if (t == 0 || c < 0) {
    r.fout = 8 * C_u;
    return r;
  }
  const double q = double(Extended(c) * G.h * s.terug) * (1 + 1e-9);
  const int K = Termen<68>(q);
  if (K == C_Groeiterm) {
    r.rest = 1;  // never for c <= n; the carried P then decides nothing
    r.fout = 1;
    return r;
  }
  const std::size_t aantal = std::size_t(std::min<Longint>(K, c + 1));
  const std::size_t E = G.dubbel ? std::min(aantal, std::size_t(Termen<16>(q))) : aantal;
  Extended f = t, afname = 0, term = 0, j = Extended(c);  // j = c - i
  for (std::size_t k = 0; k < E; ++k) {
    afname += f * G.boven[k];
    term += f * G.kans[k];
    f *= j * s.terug;
    j -= 1;
  }
  if (E < aantal) {
    const std::array<double, C_Groeiterm + 1>& inv = Omgekeerd();
    const double x = double(G.h * s.terug);
    double jd = double(j), v = 1, A = 0, B = 0;
    for (std::size_t k = E; k < aantal; ++k) {
      B += v;
      A += v * G.verhouding[k];
      v *= jd * x * inv[k + 1];
      jd -= 1;
    }
    const Extended basis = f * G.kans[E];
    afname += basis * Extended(A);
    term += basis * Extended(B);
    r.afnameFout += 10 * C_u;
  }
  r.afname = afname;
  r.term = term;
  const Extended weg = Longint(aantal) <= c ? 0x1p-66L : 0.0L;  // what the sums leave out
  r.rest = afname * weg;
  r.fout = (6 * Extended(E) + (E < aantal ? 18 : 8)) * C_u + weg;
  return r;
}

const T_Termen::T_PoissonStap& T_Termen::PoissonStap(Longint n) const {
  if (stap_.n != n) {
    const Extended lambda = PoissonLambda(n, M_.p), lambda1 = PoissonLambda(n + 1, M_.p);
    const Extended h = lambda1 - lambda;
    // n p grows by one of a few h, each looked up once
    const T_Groei* groei = nullptr;
    for (const T_Groei* g : recent_)
      if (g && g->h == h) groei = g;
    if (!groei) {
      groei = &PoissonBoven(h);
      std::rotate(recent_.rbegin(), recent_.rbegin() + 1, recent_.rend());
      recent_.front() = groei;
    }
    stap_.lambda = lambda;
    stap_.lambda1 = lambda1;
    stap_.terug = 1 / lambda;
    stap_.groei = groei;
    stap_.n = n;
  }
  return stap_;
}

Extended T_Termen::PoissonOmhoog(Longint n, Longint j) const {
  return PoissonStap(n).lambda1 / (Extended(j) + 1);
}

Extended T_Termen::NaarN1(Longint n, Longint j) const {
  const Extended r = (Extended(n) + 1) / (Extended(n) + 1 - Extended(j));
  return M_.Meth == id_Hypergeometrisch
             ? r * Extended(M_.Npop - Mpop_ - n + j) / Extended(M_.Npop - n)
             : r * (1 - M_.p);
}

void T_Termen::NaarN1(Longint n, Longint j, Extended& t, Extended& t1) const {
  const Extended r = NaarN1(n, j);
  t *= r;
  t1 *= NaarN1(n, j + 1);
}

// A term from the exact functions has at most the relative error C_TermFout,
// which every carried term's bound already holds.
Extended T_Termen::Omhoog(Longint n, Longint j, Extended Term) const {
  // the Poisson support has no end: its ratio as T_Verhoudingen forms it
  if (Poisson()) return Term * (PoissonStap(n).lambda / (Extended(j) + 1));
  const T_BijN& b = BijN(n);
  const T_Drager& d = b.drager;
  if (j >= d.hi) return 0.0L;
  if (j >= d.lo) return Term * b.verhoudingen->Omhoog(j);
  if (j + 1 < d.lo) return 0.0L;  // below the support
  return EersteTerm(n, d.lo);
}

// Without replacement, with K = N - M items without the property, the first
// count n - K (all K drawn) has P_n = C(M, n - K) / C(N, n), which grows
// from n - 1 to n by n / (n - K): two roundings a step. The exact term is
// tested to 1e-14, so 2048 steps from it stay well within C_TermFout.
Extended T_Termen::EersteTerm(Longint n, Longint lo) const {
  if (rand_.n == n && rand_.lo == lo) return rand_.term;
  const Longint K = M_.Npop - Mpop_;
  if (M_.Meth == id_Hypergeometrisch && rand_.n == n - 1 && rand_.lo == lo - 1 && lo == n - K &&
      rand_.stappen < 2048) {
    rand_.term *= Extended(n) / Extended(n - K);
    ++rand_.stappen;
  } else {
    rand_.term = ::Term(BijN(n).verdeling, lo);
    rand_.stappen = 0;
  }
  rand_.n = n;
  rand_.lo = lo;
  return rand_.term;
}

const T_Termen::T_BijN& T_Termen::BijN(Longint n) const {
  if (bijN_.n != n) {
    bijN_.n = n;
    bijN_.verdeling = Verdeling(n);
    bijN_.drager = Drager(bijN_.verdeling);
    bijN_.verhoudingen.emplace(bijN_.verdeling);
  }
  return bijN_;
}

// The differences of n p from n to n + 1 take a few values near p (n p is
// rounded), each kept once made.
const T_Termen::T_Groei& T_Termen::PoissonBoven(Extended h) const {
  const auto it = boven_.find(h);
  if (it != boven_.end()) return it->second;
  if (boven_.size() >= 64) {
    boven_.clear();
    stap_.n = -1;
    stap_.groei = nullptr;
    recent_.fill(nullptr);
  }
  std::vector<Extended> g{ext::exp(-h)};
  while (g.size() < C_Groeiterm) g.push_back(g.back() * h / Extended(g.size()));
  std::vector<Extended> boven(g.size(), 0);
  Extended rest = 0;
  for (std::size_t i = g.size(); i-- > 0;) {
    boven[i] = rest;
    rest += g[i];
  }
  // the ratios in double only where each stays far from its underflow
  std::vector<double> verhouding(g.size(), 0);
  const bool dubbel = h > 1e-200L;
  if (dubbel)
    for (std::size_t i = 0; i < g.size(); ++i) verhouding[i] = double(boven[i] / g[i]);
  return boven_
      .emplace(h, T_Groei{h, dubbel, std::move(g), std::move(boven), std::move(verhouding)})
      .first->second;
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
  if (V.Poisson()) {
    const T_Termen::T_PoissonSchrede s = V.PoissonSchrede(n, c, t);
    L.P -= s.afname;
    L.fout += s.afname * (tFout + s.afnameFout) + s.rest + C_u * ext::fabs(L.P);
    t = s.term;
    t1 = c >= 0 ? s.term * V.PoissonOmhoog(n, c) : t1 * s.geen;
    tFout += s.fout + 4 * C_u;
    return;
  }
  const Extended d = V.Afname(n, c, t);
  L.P -= d;
  L.fout += d * (tFout + 64 * C_u) + C_u * ext::fabs(L.P);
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

void T_Voorbij::Exact(const T_Termen& V, Longint n) {
  const bool poisson = V.Poisson();
  kans = {poisson ? PoissonCumulatief(V.Lambda(n), n + 1, MaxLongint) : 0.0L, 0};
  bijN = poisson ? V.Term(n, n) : 0.0L;
  tFout = C_TermFout;
}

// The mass above n grows by what the tail up to n loses and gives up the
// term at n + 1.
void T_Voorbij::Stap(const T_Termen& V, Longint n) {
  if (!V.Poisson()) return;
  const T_Termen::T_PoissonSchrede s = V.PoissonSchrede(n, n, bijN);
  const Extended volgend = s.term * V.PoissonOmhoog(n, n);
  kans.P += s.afname - volgend;
  kans.fout += s.afname * (tFout + s.afnameFout) + s.rest + volgend * (tFout + s.fout + 4 * C_u) +
               C_u * (ext::fabs(kans.P) + s.afname);
  bijN = volgend;
  tFout += s.fout + 4 * C_u;
}

T_Gedragen T_RechterStaart::R() const {
  const Extended P = boven.P - voorbij.kans.P;
  return {P, boven.fout + voorbij.kans.fout + C_u * ext::fabs(P)};
}

void T_RechterStaart::Exact(const T_Termen& V, Longint n, Longint b) {
  voorbij.Exact(V, n);
  const Extended E = voorbij.kans.P;
  boven = {(b <= n ? KansRechts(V.Bij(n), b) : 0.0L) + E, E * C_u};
  voor = b >= 1 && b - 1 <= n ? V.Term(n, b - 1) : 0.0L;
  tFout = C_TermFout;
}

// The whole tail from b grows by what the tail up to b - 1 loses.
void T_RechterStaart::Stap(const T_Termen& V, Longint n, Longint b, bool MetVoorbij) {
  if (MetVoorbij) voorbij.Stap(V, n);
  if (V.Poisson()) {
    const T_Termen::T_PoissonSchrede s = V.PoissonSchrede(n, b - 1, voor);
    boven.P += s.afname;
    boven.fout += s.afname * (tFout + s.afnameFout) + s.rest + C_u * boven.P;
    voor = s.term;
    tFout += s.fout + 4 * C_u;
    return;
  }
  const Extended e = V.Afname(n, b - 1, voor);
  boven.P += e;
  boven.fout += e * (tFout + 64 * C_u) + C_u * boven.P;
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
