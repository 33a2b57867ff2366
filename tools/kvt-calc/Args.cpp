#include "tools/kvt-calc/Args.h"

#include <string_view>

#include "tools/kvt-calc/Grafiek.h"
#include "tools/kvt-calc/GrensArgs.h"
#include "tools/kvt-calc/Names.h"
#include "tools/kvt-calc/VerdelingArgs.h"

namespace {

// Looks a named selection up; an unknown name is wrong usage.
template <class T, class Lookup>
bool Choose(std::string_view Name, std::optional<T>& Field, Lookup Find, const char* What,
            std::string& Error) {
  Field = Find(Name);
  if (!Field) Error = std::string("onbekende ") + What + ": " + std::string(Name);
  return Field.has_value();
}

// The arguments one after the other. An option's value is the next
// argument, whatever it looks like, so that "-p -0.1" types "-0.1".
class ArgList {
 public:
  ArgList(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

  bool Next(std::string_view& Arg) {
    if (i_ + 1 >= argc_) return false;
    Arg = argv_[++i_];
    return true;
  }

  bool Value(std::string_view Option, std::string_view& Value, std::string& Error) {
    if (!Next(Value)) {
      Error = "optie " + std::string(Option) + " mist een waarde";
      return false;
    }
    return true;
  }

 private:
  int argc_;
  const char* const* argv_;
  int i_ = 0;
};

enum class Read { Taken, NotMine, Failed };

// The fields, selections and options of the form.
Read ReadFormOption(std::string_view Arg, ArgList& Args, FormInput& In, std::string& Error) {
  std::string_view v;
  if (Arg == "-n" || Arg == "-N" || Arg == "-k" || Arg == "-p") {
    if (!Args.Value(Arg, v, Error)) return Read::Failed;
    auto& field = Arg == "-n" ? In.n : Arg == "-N" ? In.Npop : Arg == "-k" ? In.k : In.p;
    field = std::string(v);
  } else if (Arg == "--relatie") {
    if (!Args.Value(Arg, v, Error) || !Choose(v, In.Oper, RelatieCode, "relatie", Error))
      return Read::Failed;
  } else if (Arg == "--methode") {
    if (!Args.Value(Arg, v, Error) || !Choose(v, In.Meth, MethodeCode, "methode", Error))
      return Read::Failed;
  } else if (Arg == "--zoek") {
    In.OptZoek = true;
  } else if (Arg == "--afhankelijk") {
    In.OptOnafh = false;
  } else {
    return Read::NotMine;
  }
  return Read::Taken;
}

// What the program does with the form.
bool ReadRunOption(std::string_view Arg, Options& Opts) {
  if (Arg == "--precies")
    Opts.Precies = true;
  else if (Arg == "--alle")
    Opts.Alle = true;
  else if (Arg == "--batch")
    Opts.Batch = true;
  else if (Arg == "--tabel")
    Opts.Tabel = true;
  else if (Arg == "--methoden")
    Opts.Methoden = true;
  else if (Arg == "--csv")
    Opts.Csv = true;
  else
    return false;
  return true;
}

}  // namespace

bool ParseArgs(int argc, const char* const* argv, Options& Opts, std::string& Error) {
  ArgList args(argc, argv);
  bool formGiven = false;  // a field, selection or option of the form
  std::string_view arg;
  while (args.Next(arg)) {
    if (arg == "--help" || arg == "--version") {
      (arg == "--help" ? Opts.Help : Opts.Version) = true;
      return true;
    }
    const GrensArg grens = ReadGrensOption(
        arg, [&](std::string_view& v) { return args.Value(arg, v, Error); }, Opts.Grens, Error);
    if (grens == GrensArg::Failed) return false;
    if (grens == GrensArg::Taken) continue;
    if (arg == "--grafiek") {
      std::string_view file;
      if (!args.Value(arg, file, Error)) return false;
      Opts.GrafiekGegeven = true;
      Opts.Grafiek = std::string(file);
      continue;
    }
    const Read form = ReadFormOption(arg, args, Opts.Input, Error);
    if (form == Read::Failed) return false;
    if (form == Read::Taken) {
      formGiven = true;
    } else if (!ReadRunOption(arg, Opts)) {
      Error = "onbekend argument: " + std::string(arg);
      return false;
    }
  }
  if (const std::string conflict =
          GrensConflict(Opts.Grens, Opts.Batch, Opts.Alle || Opts.Tabel || Opts.Methoden);
      !conflict.empty()) {
    Error = conflict;
    return false;
  }
  // The batch takes every input from its CSV.
  if (Opts.Batch &&
      (formGiven || Opts.Precies || Opts.Alle || Opts.Tabel || Opts.Methoden || Opts.Csv)) {
    Error = "--batch neemt alle invoer uit de CSV en geen andere opties";
    return false;
  }
  return CheckGrafiekOption(Opts, Error) && CheckVerdelingOptions(Opts, Error);
}
