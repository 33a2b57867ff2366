#include "tools/kvt-calc/Tabel.h"

#include "tools/kvt-calc/Form.h"
#include "verdeling/Inhoud.h"

int RunTabel(const Options& Opts, std::ostream& Out, std::ostream& Err) {
  const FormResult r = RunForm(Opts.Input);
  if (!r.Ok) {
    Err << r.Message << '\n';
    return 2;
  }
  Out << TabelCsv(VerdelingInhoud(r.Berekening).tabel);
  return 0;
}
