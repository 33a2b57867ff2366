#include "tools/kvt-calc/Args.h"

#include <string_view>

#include "tools/kvt-calc/Names.h"

namespace {

// Looks a named selection up; an unknown name is wrong usage.
template <class T, class Lookup>
bool Choose(std::string_view Name, std::optional<T>& Field, Lookup Find, const char* What,
            std::string& Error) {
  Field = Find(Name);
  if (!Field) Error = std::string("onbekende ") + What + ": " + std::string(Name);
  return Field.has_value();
}

}  // namespace

bool ParseArgs(int argc, const char* const* argv, Options& Opts, std::string& Error) {
  FormInput& in = Opts.Input;
  bool formGiven = false;  // a field, selection or option of the form
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The value of an option that takes one: the next argument, whatever it
    // looks like, so that "-p -0.1" types "-0.1".
    auto value = [&](std::string_view& Value) {
      if (i + 1 >= argc) {
        Error = "optie " + std::string(arg) + " mist een waarde";
        return false;
      }
      Value = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help") {
      Opts.Help = true;
      return true;
    }
    if (arg == "--version") {
      Opts.Version = true;
      return true;
    }
    if (arg == "-n" || arg == "-N" || arg == "-k" || arg == "-p") {
      if (!value(v)) return false;
      auto& field = arg == "-n" ? in.n : arg == "-N" ? in.Npop : arg == "-k" ? in.k : in.p;
      field = std::string(v);
      formGiven = true;
    } else if (arg == "--relatie") {
      if (!value(v) || !Choose(v, in.Oper, RelatieCode, "relatie", Error)) return false;
      formGiven = true;
    } else if (arg == "--methode") {
      if (!value(v) || !Choose(v, in.Meth, MethodeCode, "methode", Error)) return false;
      formGiven = true;
    } else if (arg == "--zoek") {
      in.OptZoek = true;
      formGiven = true;
    } else if (arg == "--afhankelijk") {
      in.OptOnafh = false;
      formGiven = true;
    } else if (arg == "--precies") {
      Opts.Precies = true;
    } else if (arg == "--alle") {
      Opts.Alle = true;
    } else if (arg == "--batch") {
      Opts.Batch = true;
    } else {
      Error = "onbekend argument: " + std::string(arg);
      return false;
    }
  }
  if (Opts.Batch && (formGiven || Opts.Precies || Opts.Alle)) {
    Error = "--batch neemt alle invoer uit de CSV en geen andere opties";
    return false;
  }
  return true;
}
