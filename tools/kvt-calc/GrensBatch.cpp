#include "tools/kvt-calc/GrensBatch.h"

#include "form/NumberText.h"
#include "form/T_MainDlgBuf.h"
#include "grens/GrensTekst.h"
#include "tools/kvt-calc/CsvWrite.h"
#include "tools/kvt-calc/Grens.h"
#include "tools/kvt-calc/Names.h"

void AppendGrensResult(const std::string* Cells, const FormInput& Input, std::string& Out) {
  const std::optional<T_Onbekend> onbekend = GrensCode(Cells[0]);
  std::optional<T_Voorwaarde> voorwaarde = T_Voorwaarde::KleinerGelijk;
  if (!Cells[1].empty()) voorwaarde = VoorwaardeCode(Cells[1]);
  const char* fout = !onbekend ? "grens ongeldig" : !voorwaarde ? "voorwaarde ongeldig" : nullptr;
  if (fout) {
    Out.append(",,,").append(fout).append(",,,");
    return;
  }
  const GrensResult r =
      RunGrens(Input, *onbekend, *voorwaarde, Cells[2].empty() ? "0.05" : Cells[2]);
  if (!r.Ok) {
    Out.append(",,,");
    AppendCsvCell(Out, r.Message);
    Out.append(",,,");
    return;
  }
  const T_GrensAntwoord& a = r.Antwoord;
  Out.append(",,").append(MethodeNaam(a.Meth)).append(",");
  switch (a.Uitkomst) {
    case T_GrensUitkomst::Gevonden:
      Out.append(",").append(LongToText(a.Waarde, C_MaxLongStr));
      Out.append(",").append(KansTekst(a.P)).append(",");
      if (a.HeeftBuur) Out.append(KansTekst(a.PBuur));
      return;
    case T_GrensUitkomst::GeenWaarde:
      AppendCsvCell(Out, a.Tekst.substr(0, a.Tekst.find(';')));
      Out.append(",,").append(KansTekst(a.P)).append(",");
      return;
    default:
      AppendCsvCell(Out, a.Tekst.substr(0, a.Tekst.find('\n')));
      Out.append(",,,");
      return;
  }
}
