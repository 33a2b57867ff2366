#include "tools/kvt-calc/Tabel.h"

#include "tools/kvt-calc/Form.h"
#include "verdeling/Inhoud.h"

int RunTabel(const Options& Opts, std::ostream& Out, std::ostream& Err) {
  const std::optional<FormResult> r = RunFormOrReport(Opts.Input, Err);
  if (!r) return 2;
  Out << TabelCsv(VerdelingInhoud(r->Berekening).tabel);
  return 0;
}
