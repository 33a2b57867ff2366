// The plan's columns of a kvt-calc batch: plan_n, plan_c, kwaliteit, pa,
// aql, ltpd, beta and ontwerp in (N, methode and alfa shared with the
// form's and the boundary's columns), the plan's thirteen columns out.
#pragma once

#include <optional>
#include <string>

struct BatchInput;
struct BatchLayout;
struct FormInput;

// What a row's plan cells ask for, as typed; a row is judged when it has
// plan_n or plan_c, designed when ontwerp is 1.
struct PlanCells {
  std::optional<std::string> n, c, Kwaliteit, Pa, AQL, LTPD, Beta;
  bool Ontwerp = false;
  bool Gevraagd() const { return n || c || Ontwerp; }
};

const char* ReadPlanNCell(const std::string& Cell, BatchInput& Input);
const char* ReadPlanCCell(const std::string& Cell, BatchInput& Input);
const char* ReadKwaliteitCell(const std::string& Cell, BatchInput& Input);
const char* ReadPaCell(const std::string& Cell, BatchInput& Input);
const char* ReadAQLCell(const std::string& Cell, BatchInput& Input);
const char* ReadLTPDCell(const std::string& Cell, BatchInput& Input);
const char* ReadBetaCell(const std::string& Cell, BatchInput& Input);
const char* ReadOntwerpCell(const std::string& Cell, BatchInput& Input);

// The file names one of the plan's columns: the output has its columns more.
bool HasPlanColumns(const BatchLayout& Layout);
// The plan's columns beside grens or toets, or nullptr.
const char* PlanColumnConflict(const BatchLayout& Layout);

// The output columns Pa,AOQ,ATI,AOQL,p_AOQL,p_Pa,D_Pa,producentenrisico,
// consumentenrisico,n_ontwerp,c_ontwerp,Pa_AQL,Pa_LTPD joined by Sep.
std::string PlanCsvHeader(char Sep);
inline constexpr int C_PlanKolommen = 13;

// A plan row's P, P_precies, methode_gebruikt and fout (the model's name;
// the message, or why there is no plan), then the plan's columns: Pa, AOQ
// and ATI where kwaliteit is given, the AOQL always, p (and D for the
// isolated lot) where pa is given, the risks where aql and ltpd are, the
// plan for them with ontwerp. False when a cell was not valid.
bool AppendPlanResult(const FormInput& Form, const PlanCells& Plan, const std::string& Alfa,
                      char Sep, std::string& Out);
