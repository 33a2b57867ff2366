#include "tools/kvt-calc/BatchRow.h"

#include "tools/kvt-calc/CsvWrite.h"
#include "tools/kvt-calc/Form.h"
#include "tools/kvt-calc/Names.h"
#include "tools/kvt-calc/Precies.h"

namespace {

// Reads a well-formed row of the header's cells into Input, the cells in
// the order of the column table; the message of the first bad cell, or
// nullptr.
const char* ReadRow(const CsvRow& Row, const BatchLayout& Layout, BatchInput& Input) {
  for (const BatchColumn& column : C_BatchColumns)
    for (std::size_t i = 0; i < Layout.Columns.size(); ++i)
      if (Layout.Columns[i] == &column && !Row.Cells[i].empty())
        if (const char* message = column.Read(Row.Cells[i], Input)) return message;
  return nullptr;
}

// P, P_precies, methode_gebruikt and fout; true when a search ran and
// wrote grens_waarde, P_grens and P_buur too.
bool AppendResult(const CsvRow& Row, const BatchLayout& Layout, std::string& Out) {
  const char sep = Layout.Separator;
  const char* message = nullptr;
  BatchInput input;
  if (Row.Malformed)
    message = "regel ongeldig";
  else if (Row.Cells.size() != Layout.Columns.size())
    message = "aantal kolommen ongeldig";
  else
    message = ReadRow(Row, Layout, input);

  if (!message && input.Grens.Onbekend) {
    AppendGrensResult(input.Form, input.Grens, sep, Out);
    return true;
  }
  const FormResult r = message ? FormResult{} : RunForm(input.Form);
  if (message || !r.Ok) {
    Out.append(3, sep);
    AppendCsvCell(Out, message ? message : r.Message, sep);
    return false;
  }
  AppendCsvCell(Out, r.Str_kans, sep);
  Out.append(1, sep).append(PreciesText(r.kans));
  Out.append(1, sep).append(MethodeNaam(r.Meth)).append(1, sep);
  return false;
}

}  // namespace

void AppendBatchHeader(const BatchLayout& Layout, std::string& Out) {
  for (const BatchColumn* column : Layout.Columns) {
    AppendCsvCell(Out, column->Name, Layout.Separator);
    Out.push_back(Layout.Separator);
  }
  for (const char* name : {"P", "P_precies", "methode_gebruikt"})
    Out.append(name).append(1, Layout.Separator);
  Out.append("fout");
  if (HasGrensColumns(Layout))
    for (const char* name : {"grens_waarde", "P_grens", "P_buur"})
      Out.append(1, Layout.Separator).append(name);
  Out.push_back('\n');
}

void AppendBatchRow(const CsvRow& Row, const BatchLayout& Layout, std::string& Out) {
  for (std::size_t i = 0; i < Layout.Columns.size(); ++i) {
    if (i < Row.Cells.size()) AppendCsvCell(Out, Row.Cells[i], Layout.Separator);
    Out.push_back(Layout.Separator);
  }
  // The grens columns stay empty where no search ran.
  if (!AppendResult(Row, Layout, Out) && HasGrensColumns(Layout)) Out.append(3, Layout.Separator);
  Out.push_back('\n');
}
