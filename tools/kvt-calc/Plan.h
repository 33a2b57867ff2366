// kvt-calc's "Steekproefplan": a plan (n, c) judged with --plan n,c, or the
// smallest plan for two risks with --ontwerp, on the lot of -N and the
// model of --methode.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

struct Options;

struct PlanOptions {
  std::optional<std::string> Plan;                            // --plan n,c, as typed
  bool Ontwerp = false;                                       // --ontwerp
  std::optional<std::string> Kwaliteit, Pa, AQL, LTPD, Beta;  // as typed
  bool OC = false;                                            // --oc
  bool AOQL = false;                                          // --aoql

  bool Gegeven() const {
    return Plan || Ontwerp || Kwaliteit || Pa || AQL || LTPD || Beta || OC || AOQL;
  }
};

enum class PlanArg { NotMine, Taken, Flag, Failed };

// Takes --plan, --ontwerp, --kwaliteit, --oc, --aoql, --pa, --aql, --ltpd
// and --beta into Plan; Value gives an option's value (false, with Error
// set, when it is missing). Flag: one without a value (--ontwerp, --oc,
// --aoql) was taken.
PlanArg ReadPlanOption(std::string_view Arg, const auto& Value, PlanOptions& Plan,
                       std::string& Error) {
  if (Arg == "--ontwerp" || Arg == "--oc" || Arg == "--aoql") {
    (Arg == "--ontwerp" ? Plan.Ontwerp : Arg == "--oc" ? Plan.OC : Plan.AOQL) = true;
    return PlanArg::Flag;
  }
  std::optional<std::string>* field = Arg == "--plan"        ? &Plan.Plan
                                      : Arg == "--kwaliteit" ? &Plan.Kwaliteit
                                      : Arg == "--pa"        ? &Plan.Pa
                                      : Arg == "--aql"       ? &Plan.AQL
                                      : Arg == "--ltpd"      ? &Plan.LTPD
                                      : Arg == "--beta"      ? &Plan.Beta
                                                             : nullptr;
  if (!field) return PlanArg::NotMine;
  std::string_view v;
  if (!Value(v)) return PlanArg::Failed;
  *field = std::string(v);
  (void)Error;
  return PlanArg::Taken;
}

// Empty when the plan's options go together, otherwise the reason.
std::string PlanConflict(const Options& Opts);

// The number of points of --oc.
inline constexpr int C_OCPunten = 101;

// The answer in words on Out, or with Csv one header line and the rows.
// Exit status 0; 1 when there is no answer (no plan, or Pa never falls to
// the A of --pa), with the reason; 2 after a validation message on Err.
int RunPlanSingle(const Options& Opts, std::ostream& Out, std::ostream& Err);
