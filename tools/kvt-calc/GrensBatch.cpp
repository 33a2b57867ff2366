/*
 * Lets a batch row ask for a boundary search. The cell readers fill Input.Grens, and the layout
 * checks recognise a column by comparing its Read pointer with those readers. AppendGrensResult
 * runs the search and appends seven cells. Each of its paths writes exactly six separators, which
 * keeps the columns aligned whatever the outcome.
 */
#include "tools/kvt-calc/GrensBatch.h"

#include <algorithm>

#include "form/FormText.h"
#include "grens/GrensTekst.h"
#include "tools/kvt-calc/BatchHeader.h"
#include "tools/kvt-calc/CsvWrite.h"
#include "tools/kvt-calc/Grens.h"
#include "tools/kvt-calc/Names.h"
#include "tools/kvt-calc/PlanBatch.h"
#include "tools/kvt-calc/ToetsBatch.h"

const char* ReadGrensCell(const std::string& Cell, BatchInput& Input) {
  Input.Grens.Onbekend = GrensCode(Cell);
  return Input.Grens.Onbekend ? nullptr : "grens ongeldig";
}

const char* ReadVoorwaardeCell(const std::string& Cell, BatchInput& Input) {
  const std::optional<T_Voorwaarde> voorwaarde = VoorwaardeCode(Cell);
  if (!voorwaarde) return "voorwaarde ongeldig";
  Input.Grens.Voorwaarde = *voorwaarde;
  return nullptr;
}

const char* ReadAlfaCell(const std::string& Cell, BatchInput& Input) {
  Input.Grens.Alfa = Cell;
  return nullptr;
}

bool HasGrensColumns(const BatchLayout& Layout) {
  return std::any_of(Layout.Columns.begin(), Layout.Columns.end(),
                     [](const BatchColumn* c) { return c->Read == ReadGrensCell; });
}

const char* GrensColumnWithoutGrens(const BatchLayout& Layout) {
  if (HasGrensColumns(Layout)) return nullptr;
  // alfa is the test's where the file has the toets column, the plan's
  // where it has the plan's
  const bool toets = HasToetsColumns(Layout) || HasPlanColumns(Layout);
  // The first offending column in file order is the one named.
  for (const BatchColumn* c : Layout.Columns)
    if (c->Read == ReadVoorwaardeCell || (c->Read == ReadAlfaCell && !toets)) return c->Name;
  return nullptr;
}

bool AppendGrensResult(const FormInput& Form, const GrensCells& Grens, char Sep, std::string& Out) {
  // The row must have asked for a search: Onbekend is dereferenced untested.
  const GrensResult r = RunGrens(Form, *Grens.Onbekend, Grens.Voorwaarde, Grens.Alfa);
  if (!r.Ok) {
    // Three separators pass over P, P_precies and methode_gebruikt, so the message lands in fout.
    Out.append(3, Sep);
    AppendCsvCell(Out, r.Message, Sep);
    Out.append(3, Sep);
    return false;
  }
  const T_GrensAntwoord& a = r.Antwoord;
  Out.append(2, Sep).append(MethodeNaam(a.Meth)).append(1, Sep);
  switch (a.Uitkomst) {
    case T_GrensUitkomst::Gevonden:
      // The first separator ends an empty fout cell, and the value follows as grens_waarde.
      Out.append(1, Sep).append(FormLongText(a.Waarde));
      Out.append(1, Sep);
      AppendCsvNumber(Out, KansTekst(a.P), Sep);
      Out.append(1, Sep);
      if (a.HeeftBuur) AppendCsvNumber(Out, KansTekst(a.PBuur), Sep);
      return true;
    case T_GrensUitkomst::GeenWaarde:
      // fout takes the answer's text up to its first ';', or all of it when there is none. The two
      // separators then leave grens_waarde empty.
      AppendCsvCell(Out, a.Tekst.substr(0, a.Tekst.find(';')), Sep);
      Out.append(2, Sep);
      AppendCsvNumber(Out, KansTekst(a.P), Sep);
      Out.append(1, Sep);
      return true;
    default:
      // Here only the text's first line goes into fout. The result is still true, because the
      // row's input was valid.
      AppendCsvCell(Out, a.Tekst.substr(0, a.Tekst.find('\n')), Sep);
      Out.append(3, Sep);
      return true;
  }
}
