#include "tools/kvt-calc/Batch.h"

#include <string>
#include <string_view>

#include "tools/kvt-calc/BatchRow.h"
#include "tools/kvt-calc/CsvRow.h"

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

// An empty line carries no record.
bool IsEmpty(const CsvRow& Row) {
  return !Row.Malformed && Row.Cells.size() == 1 && Row.Cells[0].empty();
}

// Reads rows until one that is not empty; false at the end of input.
bool NextRow(std::istream& In, CsvRow& Row) {
  while (ReadCsvRow(In, Row))
    if (!IsEmpty(Row)) return true;
  return false;
}

// The input columns, and with Grens the grens columns after them.
bool IsHeader(CsvRow& Row, bool& Grens) {
  Grens = Row.Cells.size() == C_BatchInputCells + C_BatchGrensCells;
  if (Row.Malformed || (Row.Cells.size() != C_BatchInputCells && !Grens)) return false;
  // A spreadsheet may start the file with a UTF-8 byte order mark.
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (Row.Cells[0].starts_with(bom)) Row.Cells[0].erase(0, bom.size());
  for (int i = 0; i < C_BatchInputCells; ++i)
    if (Row.Cells[i] != C_BatchInputColumns[i]) return false;
  for (int i = 0; Grens && i < C_BatchGrensCells; ++i)
    if (Row.Cells[C_BatchInputCells + i] != C_BatchGrensColumns[i]) return false;
  return true;
}

std::string InputHeader() {
  std::string line;
  for (const char* column : C_BatchInputColumns) {
    if (!line.empty()) line.push_back(',');
    line.append(column);
  }
  return line;
}

}  // namespace

int RunBatch(std::istream& In, std::ostream& Out, std::ostream& Err) {
  CsvRow row;
  bool grens = false;
  if (!NextRow(In, row) || !IsHeader(row, grens)) {
    Err << "kvt-calc: de kopregel moet zijn: " << InputHeader() << '\n';
    return 64;
  }

  std::string block = InputHeader();
  for (int i = 0; grens && i < C_BatchGrensCells; ++i)
    block.append(",").append(C_BatchGrensColumns[i]);
  block.append(",P,P_precies,methode_gebruikt,fout");
  if (grens) block.append(C_BatchGrensOutput);
  block.push_back('\n');
  while (NextRow(In, row)) {
    AppendBatchRow(row, grens, block);
    if (block.size() >= kBlockBytes) {
      Out.write(block.data(), std::streamsize(block.size()));
      block.clear();
    }
  }
  Out.write(block.data(), std::streamsize(block.size()));
  Out.flush();
  return 0;
}
