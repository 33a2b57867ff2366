#include "tools/kvt-calc/ToetsArgs.h"

std::string ToetsConflict(const Options& Opts, bool VoorwaardeGegeven) {
  if (!Opts.Toets.H1) return Opts.Toets.P1OfVermogen ? "--p1 en --vermogen horen bij --toets" : "";
  if (Opts.Batch) return "--batch neemt toets, alfa, p1 en vermogen uit de CSV";
  if (Opts.Grens.Onbekend || VoorwaardeGegeven) return "--toets gaat niet samen met --grens";
  if (Opts.Alle || Opts.Tabel || Opts.Methoden || Opts.Precies || Opts.GrafiekGegeven)
    return "--toets gaat niet samen met --alle, --tabel, --methoden, --precies of --grafiek";
  return "";
}
