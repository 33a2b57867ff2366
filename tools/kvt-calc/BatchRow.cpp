#include "tools/kvt-calc/BatchRow.h"

#include <optional>
#include <string_view>

#include "tools/kvt-calc/CsvWrite.h"
#include "tools/kvt-calc/Form.h"
#include "tools/kvt-calc/GrensBatch.h"
#include "tools/kvt-calc/Names.h"
#include "tools/kvt-calc/Precies.h"

const char* const C_BatchInputColumns[C_BatchInputCells] = {
    "n", "N", "k", "p", "relatie", "methode", "onafhankelijk", "zoek"};
const char* const C_BatchGrensColumns[C_BatchGrensCells] = {"grens", "voorwaarde", "alfa"};
const char* const C_BatchGrensOutput = ",grens_waarde,P_grens,P_buur";

namespace {

enum Column { kN, kNpop, kK, kP, kRelatie, kMethode, kOnafh, kZoek };

// An empty number cell leaves the field at its start text.
std::optional<std::string> Text(const std::string& Cell) {
  if (Cell.empty()) return std::nullopt;
  return Cell;
}

// Reads a selection cell into Value (left unset when empty); false when the
// cell names nothing.
template <class T, class Lookup>
bool Select(const std::string& Cell, std::optional<T>& Value, Lookup Find) {
  if (Cell.empty()) return true;
  Value = Find(Cell);
  return Value.has_value();
}

std::optional<bool> Flag(std::string_view Cell) {
  if (Cell == "1") return true;
  if (Cell == "0") return false;
  return std::nullopt;
}

// Fills Input from a well-formed row of eight cells; the message of the
// first bad selection cell, or nullptr.
const char* ReadRow(const std::vector<std::string>& c, FormInput& Input) {
  if (!Select(c[kRelatie], Input.Oper, RelatieCode)) return "relatie ongeldig";
  if (!Select(c[kMethode], Input.Meth, MethodeCode)) return "methode ongeldig";
  if (!Select(c[kOnafh], Input.OptOnafh, Flag)) return "onafhankelijk ongeldig";
  if (!Select(c[kZoek], Input.OptZoek, Flag)) return "zoek ongeldig";
  Input.n = Text(c[kN]);
  Input.Npop = Text(c[kNpop]);
  Input.k = Text(c[kK]);
  Input.p = Text(c[kP]);
  return nullptr;
}

// P, P_precies, methode_gebruikt and fout; true when the search has
// written the grens columns too.
bool AppendResult(const CsvRow& Row, std::size_t Cells, std::string& Out) {
  const char* message = nullptr;
  FormInput input;
  if (Row.Malformed)
    message = "regel ongeldig";
  else if (Row.Cells.size() != Cells)
    message = "aantal kolommen ongeldig";
  else
    message = ReadRow(Row.Cells, input);

  if (message) {
    Out.append(",,,").append(message);
    return false;
  }
  if (Cells > C_BatchInputCells && !Row.Cells[C_BatchInputCells].empty()) {
    AppendGrensResult(&Row.Cells[C_BatchInputCells], input, Out);
    return true;
  }
  const FormResult r = RunForm(input);
  if (!r.Ok) {
    Out.append(",,,");
    AppendCsvCell(Out, r.Message);
    return false;
  }
  AppendCsvCell(Out, r.Str_kans);
  Out.append(",").append(PreciesText(r.kans));
  Out.append(",").append(MethodeNaam(r.Meth)).append(",");
  return false;
}

}  // namespace

void AppendBatchRow(const CsvRow& Row, bool Grens, std::string& Out) {
  const int cells = C_BatchInputCells + (Grens ? C_BatchGrensCells : 0);
  for (int i = 0; i < cells; ++i) {
    if (i < int(Row.Cells.size())) AppendCsvCell(Out, Row.Cells[i]);
    Out.push_back(',');
  }
  // The grens columns stay empty where no search ran.
  if (!AppendResult(Row, cells, Out) && Grens) Out.append(",,,");
  Out.push_back('\n');
}
