#include "tools/kvt-calc/VerdelingArgs.h"

bool CheckVerdelingOptions(const Options& Opts, std::string& Error) {
  if (Opts.Tabel && Opts.Methoden) {
    Error = "--tabel en --methoden gaan niet samen";
    return false;
  }
  if ((Opts.Tabel || Opts.Methoden) && (Opts.Alle || Opts.Precies)) {
    Error = std::string(Opts.Tabel ? "--tabel" : "--methoden") +
            " gaat niet samen met --alle of --precies";
    return false;
  }
  // The table is CSV anyway.
  if (Opts.Csv && !Opts.Methoden && !Opts.Tabel && !Opts.Toets.H1 && !Opts.Plan.Gegeven() &&
      !Opts.Bereik && !Opts.Interval.Gevraagd) {
    Error =
        "--csv hoort bij --methoden, --tabel, --toets, --plan, --ontwerp, --bereik of --interval";
    return false;
  }
  return true;
}
