// "Steekproefplan": acceptance sampling of a lot by a plan (n, c) — take n
// items, accept the lot when at most c are defective. A plan is the test
// engine's one-sided rule "reject when X >= c + 1" (toets/Toets.h), so
// Pa(p) = P(X <= c) is exactly the P that the form's method gives for
// "P(x <= k)" with k = c: the hypergeometric's D taken from p as the form
// takes M (N p rounded half to even). Its design is the engine's sample-size
// search. No Qt.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/KVTTypes.h"
#include "base/Voortgang.h"
#include "core/MethodeTabel.h"
#include "core/T_Codes.h"

// The lot and the model: binomial (a continuing stream, "type B"),
// hypergeometric (an isolated lot of N, "type A"), Poisson, or one of the
// normal approximations of the form's methods.
struct T_Partij {
  T_Meth Meth = id_BinomiaalFormule;
  // The lot size N; 0 where none was given (only a design for a model
  // other than the hypergeometric one goes without it).
  Longint Npop = 0;
};

struct T_Plan {
  Longint n = 0;  // sample size
  Longint c = 0;  // acceptance number
};

// The hypergeometric model: p stands for the integer D = N p rounded as
// the form rounds M.
bool IsGeisoleerdePartij(T_Meth Meth);
// D for quality p in a lot of N, as the hypergeometric method takes M.
Longint DefectenIn(Longint Npop, Extended p);

// Pa(p) = P(X <= c) for the lot's model.
Extended Aanvaardingskans(const T_Partij& L, const T_Plan& Plan, Extended p);
// 1 - Pa as its own tail (a tiny producer's risk keeps its digits).
Extended Afkeurkans(const T_Partij& L, const T_Plan& Plan, Extended p);
// With rectifying inspection (the rejected lot sorted whole, defectives
// replaced): AOQ(p) = p Pa(p) (N - n) / N and ATI(p) = n + (1 - Pa(p)) (N - n).
// Both need the lot size.
Extended AOQ(const T_Partij& L, const T_Plan& Plan, Extended p);
Extended ATI(const T_Partij& L, const T_Plan& Plan, Extended p);

// The producer's risk 1 - Pa(AQL) and the consumer's risk Pa(LTPD).
struct T_Risicos {
  Extended PaAQL = 0;
  Extended PaLTPD = 0;
  Extended producentenrisico = 0;
  Extended consumentenrisico = 0;
};
T_Risicos Risicos(const T_Partij& L, const T_Plan& Plan, Extended AQL, Extended LTPD);

// The inverse of the OC curve: the quality p with Pa(p) = A, a root of the
// model's own Pa found by bisection (relative error below 1e-12). For the
// isolated lot the smallest D with Pa(D) <= A, and p = D / N. Not found
// when Pa never reaches A on [0, 1] (c >= n, or the Poisson model's Pa(1)
// lies above A).
struct T_KwaliteitBij {
  bool gevonden = false;
  Extended p = 0;
  // The model's Pa does not fall with p for this plan (the binomial normal
  // approximation at c = n dips and rises again): p is the first crossing.
  bool eersteKruising = false;
  std::optional<Longint> D;  // the isolated lot only
};
T_KwaliteitBij KwaliteitBij(const T_Partij& L, const T_Plan& Plan, Extended A);

// The AOQL, the largest AOQ, and the quality where it is reached: over
// integer D for the isolated lot, over p in [0, 1] for the other models.
struct T_AOQL {
  Extended AOQL = 0;
  Extended p = 0;
  std::optional<Longint> D;  // the isolated lot only
};
T_AOQL ZoekAOQL(const T_Partij& L, const T_Plan& Plan);

// The same two searches on any plan's curves, for plans of more than one
// sample (the AQL tables' double and multiple plans): Pa falls with p from
// 1 at p = 0; AOQ is one hump. The p axis ends at PMax (1 for a fraction
// defective, further for nonconformities per item); for the isolated lot
// (Npop set) p runs over D / N, D = 0..N, and PMax is not read.
struct T_OCKromme {
  std::function<Extended(Extended)> Pa;
  std::function<Extended(Extended)> AOQ;
  std::optional<Longint> Npop;
  Extended PMax = 1;
  // The AOQL's first search: a grid of this many points over the p (or D)
  // where Pa is not negligible, then a finer search beside its best point.
  int Raster = 512;
};
T_KwaliteitBij KwaliteitBij(const T_OCKromme& K, Extended A);
T_AOQL ZoekAOQL(const T_OCKromme& K);

// One point of the curves.
struct T_KrommePunt {
  Extended p = 0;
  Extended Pa = 0;
  Extended AOQ = 0;
  Extended ATI = 0;
};
// The end of the p axis that shows the interesting part: a little past the
// p where Pa falls to 0.01 (1 where it never does).
Extended PMaxVan(const T_Partij& L, const T_Plan& Plan);
// Punten (>= 2) points with p evenly spaced over [0, PMax].
std::vector<T_KrommePunt> Krommen(const T_Partij& L, const T_Plan& Plan, Extended PMax, int Punten);

// Judging a plan: its risks (when AQL and LTPD are given), the inverse OC
// at 0.95, 0.50 and 0.10, and the AOQL.
struct T_Beoordeling {
  std::optional<T_Risicos> risicos;
  T_KwaliteitBij p95, p50, p10;
  T_AOQL aoql;
};
T_Beoordeling Beoordeel(const T_Partij& L, const T_Plan& Plan, std::optional<Extended> AQL,
                        std::optional<Extended> LTPD);

// The requirements of a design: Pa(AQL) >= 1 - alfa, Pa(LTPD) <= beta.
struct T_Eisen {
  Extended AQL = 0;
  Extended alfa = 0;
  Extended LTPD = 0;
  Extended beta = 0;
};

enum class T_GeenPlan {
  AQLNietKleiner,  // AQL >= LTPD
  ZelfdeD,         // the isolated lot: at this N both qualities give the same D
  BereikOp,        // no n up to NMax meets both
  Gestopt          // the user stopped the search (T_Ontwerp::gestopt)
};

// The smallest n, and for it the smallest c, meeting both requirements,
// searched exactly over n = 1..NMax (N when the lot size is given and
// smaller than 99999, else 99999), with both Pa achieved.
struct T_Ontwerp {
  std::optional<T_GeenPlan> geen;  // set when there is no plan
  Longint NMax = 0;
  Longint DAQL = 0, DLTPD = 0;  // the isolated lot: D of each quality
  T_Plan Plan;
  Extended PaAQL = 0;
  Extended PaLTPD = 0;
  Extended producentenrisico = 0;  // 1 - PaAQL as its own tail
  T_Gestopt gestopt;               // with T_GeenPlan::Gestopt: where it stopped
};
T_Ontwerp OntwerpPlan(const T_Partij& L, const T_Eisen& E);

// "geen plan: ..." with the reason, in Dutch, or where the user stopped the
// search; empty when there is a plan.
std::string GeenPlanTekst(const T_Ontwerp& O);
