#include "tools/kvt-calc/Tabel.h"

#include "tools/kvt-calc/Reden.h"
#include "verdeling/Inhoud.h"

int RunTabel(const Options& Opts, std::ostream& Out, std::ostream& Err) {
  const std::optional<FormResult> r = RunFormOrExplain(Opts.Input, Err);
  if (!r) return 2;
  const T_Inhoud inhoud = VerdelingInhoud(r->Berekening);
  Out << TabelCsv(inhoud.tabel, inhoud.tabelBenaderd);
  return 0;
}
