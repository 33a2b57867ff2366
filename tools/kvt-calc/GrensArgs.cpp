/*
 * Reads the search's options and checks how they combine with others. ReadGrensOption takes one
 * argument per call and notes in Grens what was given; GrensConflict relies on those notes, so it
 * belongs after the last argument.
 */
#include "tools/kvt-calc/GrensArgs.h"

GrensArg ReadGrensOption(std::string_view Arg,
                         const std::function<bool(std::string_view& Value)>& Value,
                         GrensOptions& Grens, std::string& Error) {
  if (Arg != "--grens" && Arg != "--voorwaarde" && Arg != "--alfa") return GrensArg::NotMine;
  std::string_view v;
  if (!Value(v)) return GrensArg::Failed;
  if (Arg == "--alfa") {
    // The text is stored unchecked; RunGrens finds out whether it is a valid alpha.
    Grens.Alfa = std::string(v);
    Grens.VoorwaardeOfAlfa = true;
    return GrensArg::Taken;
  }
  if (Arg == "--grens") {
    Grens.Onbekend = GrensCode(v);
    if (Grens.Onbekend) return GrensArg::Taken;
    Error = "onbekende grens: " + std::string(v);
    return GrensArg::Failed;
  }
  const std::optional<T_Voorwaarde> voorwaarde = VoorwaardeCode(v);
  if (!voorwaarde) {
    Error = "onbekende voorwaarde: " + std::string(v);
    return GrensArg::Failed;
  }
  Grens.Voorwaarde = *voorwaarde;
  Grens.VoorwaardeOfAlfa = true;
  Grens.VoorwaardeGegeven = true;
  return GrensArg::Taken;
}

std::string GrensConflict(const GrensOptions& Grens, bool Batch, bool Ander) {
  // This test comes first, so a lone --alfa gets this message even when --batch is given.
  if (!Grens.Onbekend && Grens.VoorwaardeOfAlfa) return "--voorwaarde en --alfa horen bij --grens";
  if (Grens.Onbekend && Batch) return "--batch neemt grens, voorwaarde en alfa uit de CSV";
  if (Grens.Onbekend && Ander) return "--grens gaat niet samen met --alle, --tabel of --methoden";
  return "";
}
