#include "tools/kvt-calc/PlanBatch.h"

#include <algorithm>
#include <variant>

#include "keuring/LeesKeuring.h"
#include "tools/kvt-calc/BatchColumns.h"
#include "tools/kvt-calc/BatchHeader.h"
#include "tools/kvt-calc/CsvWrite.h"
#include "tools/kvt-calc/Names.h"
#include "tools/kvt-calc/Precies.h"

namespace {

template <std::optional<std::string> PlanCells::*Field>
const char* Lees(const std::string& Cell, BatchInput& Input) {
  Input.Plan.*Field = Cell;
  return nullptr;
}

bool Has(const BatchLayout& Layout, const char* (*Read)(const std::string&, BatchInput&)) {
  return std::any_of(Layout.Columns.begin(), Layout.Columns.end(),
                     [Read](const BatchColumn* c) { return c->Read == Read; });
}

void Getal(std::string& Out, Extended x, char Sep) {
  Out.push_back(Sep);
  AppendCsvNumber(Out, PreciesText(x), Sep);
}

}  // namespace

const char* ReadPlanNCell(const std::string& Cell, BatchInput& Input) {
  return Lees<&PlanCells::n>(Cell, Input);
}
const char* ReadPlanCCell(const std::string& Cell, BatchInput& Input) {
  return Lees<&PlanCells::c>(Cell, Input);
}
const char* ReadKwaliteitCell(const std::string& Cell, BatchInput& Input) {
  return Lees<&PlanCells::Kwaliteit>(Cell, Input);
}
const char* ReadPaCell(const std::string& Cell, BatchInput& Input) {
  return Lees<&PlanCells::Pa>(Cell, Input);
}
const char* ReadAQLCell(const std::string& Cell, BatchInput& Input) {
  return Lees<&PlanCells::AQL>(Cell, Input);
}
const char* ReadLTPDCell(const std::string& Cell, BatchInput& Input) {
  return Lees<&PlanCells::LTPD>(Cell, Input);
}
const char* ReadBetaCell(const std::string& Cell, BatchInput& Input) {
  return Lees<&PlanCells::Beta>(Cell, Input);
}
const char* ReadOntwerpCell(const std::string& Cell, BatchInput& Input) {
  if (Cell != "0" && Cell != "1") return "ontwerp ongeldig";
  Input.Plan.Ontwerp = Cell == "1";
  return nullptr;
}

bool HasPlanColumns(const BatchLayout& Layout) {
  for (auto* Read : {ReadPlanNCell, ReadPlanCCell, ReadKwaliteitCell, ReadPaCell, ReadAQLCell,
                     ReadLTPDCell, ReadBetaCell, ReadOntwerpCell})
    if (Has(Layout, Read)) return true;
  return false;
}

const char* PlanColumnConflict(const BatchLayout& Layout) {
  if (!HasPlanColumns(Layout)) return nullptr;
  if (HasGrensColumns(Layout) || HasToetsColumns(Layout))
    return "de kolommen van het plan gaan niet samen met \"grens\" of \"toets\"";
  return nullptr;
}

std::string PlanCsvHeader(char Sep) {
  std::string h;
  for (const char* name :
       {"Pa", "AOQ", "ATI", "AOQL", "p_AOQL", "p_Pa", "D_Pa", "producentenrisico",
        "consumentenrisico", "n_ontwerp", "c_ontwerp", "Pa_AQL", "Pa_LTPD"}) {
    if (!h.empty()) h.push_back(Sep);
    h.append(name);
  }
  return h;
}

bool AppendPlanResult(const FormInput& Form, const PlanCells& Plan, const std::string& Alfa,
                      char Sep, std::string& Out) {
  const T_Meth Meth = Form.Meth.value_or(C_DflMeth);
  const std::string N = Form.Npop.value_or("");
  const auto fout = [&](const char* Melding) {
    Out.append(2, Sep).append(MethodeNaam(Meth)).append(1, Sep);
    AppendCsvCell(Out, Melding, Sep);
    Out.append(C_PlanKolommen, Sep);
    return false;
  };
  std::optional<T_Eisen> eisen;
  if (Plan.AQL || Plan.LTPD || Plan.Beta || Plan.Ontwerp) {
    const auto e =
        LeesEisen(Plan.AQL.value_or(""), Alfa, Plan.LTPD.value_or(""), Plan.Beta.value_or(""));
    if (const auto* f = std::get_if<T_KeuringsFout>(&e)) return fout(f->melding);
    eisen = std::get<T_Eisen>(e);
  }
  std::string cellen;  // the plan's columns, each after its separator
  std::string reden;   // why a design has no plan
  if (Plan.n || Plan.c) {
    const auto p = LeesPlan(Meth, N, Plan.n.value_or(""), Plan.c.value_or(""));
    if (const auto* f = std::get_if<T_KeuringsFout>(&p)) return fout(f->melding);
    const T_Partij& L = std::get<T_PlanInvoer>(p).partij;
    const T_Plan& P = std::get<T_PlanInvoer>(p).plan;
    std::optional<Extended> kwaliteit, A;
    if (Plan.Kwaliteit) {
      const auto k = LeesKwaliteit(*Plan.Kwaliteit);
      if (const auto* f = std::get_if<T_KeuringsFout>(&k)) return fout(f->melding);
      kwaliteit = std::get<Extended>(k);
    }
    if (Plan.Pa) {
      const auto a = LeesPa(*Plan.Pa);
      if (const auto* f = std::get_if<T_KeuringsFout>(&a)) return fout(f->melding);
      A = std::get<Extended>(a);
    }
    if (kwaliteit) {
      Getal(cellen, Aanvaardingskans(L, P, *kwaliteit), Sep);
      Getal(cellen, AOQ(L, P, *kwaliteit), Sep);
      Getal(cellen, ATI(L, P, *kwaliteit), Sep);
    } else {
      cellen.append(3, Sep);
    }
    const T_AOQL a = ZoekAOQL(L, P);
    Getal(cellen, a.AOQL, Sep);
    Getal(cellen, a.p, Sep);
    const T_KwaliteitBij k = A ? KwaliteitBij(L, P, *A) : T_KwaliteitBij{};
    if (k.gevonden) {
      Getal(cellen, k.p, Sep);
      cellen.push_back(Sep);
      if (k.D) cellen.append(std::to_string(*k.D));
    } else {
      cellen.append(2, Sep);
    }
    if (eisen) {
      const T_Risicos R = Risicos(L, P, eisen->AQL, eisen->LTPD);
      Getal(cellen, R.producentenrisico, Sep);
      Getal(cellen, R.consumentenrisico, Sep);
    } else {
      cellen.append(2, Sep);
    }
  } else {
    cellen.append(9, Sep);
  }
  if (Plan.Ontwerp) {
    const auto l = LeesPartij(Meth, N);
    if (const auto* f = std::get_if<T_KeuringsFout>(&l)) return fout(f->melding);
    const T_Ontwerp O = OntwerpPlan(std::get<T_Partij>(l), *eisen);
    if (O.geen) {
      reden = GeenPlanTekst(O);
      cellen.append(4, Sep);
    } else {
      cellen.append(1, Sep).append(std::to_string(O.Plan.n));
      cellen.append(1, Sep).append(std::to_string(O.Plan.c));
      Getal(cellen, O.PaAQL, Sep);
      Getal(cellen, O.PaLTPD, Sep);
    }
  } else {
    cellen.append(4, Sep);
  }
  Out.append(2, Sep).append(MethodeNaam(Meth)).append(1, Sep);
  AppendCsvCell(Out, reden, Sep);
  Out.append(cellen);
  return true;
}
