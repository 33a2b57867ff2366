#include "tools/kvt-calc/Args.h"
#include "tools/kvt-calc/Plan.h"

std::string PlanConflict(const Options& Opts) {
  const PlanOptions& P = Opts.Plan;
  if (!P.Gegeven()) return "";
  if (!P.Plan && !P.Ontwerp)
    return "--kwaliteit, --oc, --aoql, --pa, --aql, --ltpd en --beta horen bij --plan of --ontwerp";
  if (P.Plan && P.Ontwerp) return "--plan en --ontwerp gaan niet samen";
  if (Opts.Batch)
    return "--batch neemt plan, ontwerp, kwaliteit, pa, aql, alfa, ltpd en beta uit de CSV";
  if (Opts.Toets.H1 || Opts.Toets.P1OfVermogen || Opts.Grens.Onbekend ||
      Opts.Grens.VoorwaardeGegeven || Opts.Alle || Opts.Tabel || Opts.Methoden || Opts.Precies ||
      Opts.GrafiekGegeven)
    return "--plan en --ontwerp gaan niet samen met --toets, --grens, --alle, --tabel, "
           "--methoden, --precies of --grafiek";
  const FormInput& F = Opts.Input;
  if (F.n || F.k || F.p || F.Oper || F.OptOnafh || F.OptZoek)
    return "--plan en --ontwerp nemen van het formulier alleen -N en --methode";
  const bool risico = P.AQL || P.LTPD || P.Beta || Opts.Grens.VoorwaardeOfAlfa;
  if (risico && !(P.AQL && P.LTPD && P.Beta && Opts.Grens.VoorwaardeOfAlfa))
    return "--aql, --alfa, --ltpd en --beta horen samen";
  const int vragen = bool(P.Kwaliteit) + P.OC + P.AOQL + bool(P.Pa) + risico;
  if (P.Ontwerp && (vragen != 1 || !risico)) return "--ontwerp wil --aql, --alfa, --ltpd en --beta";
  if (P.Plan && vragen != 1)
    return "--plan wil één vraag: --kwaliteit, --oc, --aoql, --pa of --aql met --alfa, --ltpd en "
           "--beta";
  return "";
}
