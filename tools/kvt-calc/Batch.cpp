#include "tools/kvt-calc/Batch.h"

#include <string>

#include "tools/kvt-calc/BatchHeader.h"
#include "tools/kvt-calc/BatchRow.h"
#include "tools/kvt-calc/CsvRow.h"

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

// An empty line carries no record.
bool IsEmpty(const CsvRow& Row) {
  return !Row.Malformed && Row.Cells.size() == 1 && Row.Cells[0].empty();
}

// Reads rows until one that is not empty; false at the end of input.
bool NextRow(std::istream& In, CsvRow& Row, char Separator) {
  while (ReadCsvRow(In, Row, C_MaxCsvRowBytes, Separator))
    if (!IsEmpty(Row)) return true;
  return false;
}

}  // namespace

int RunBatch(std::istream& In, std::ostream& Out, std::ostream& Err) {
  BatchLayout layout;
  std::string error;
  if (!ReadBatchHeader(In, layout, error)) {
    Err << "kvt-calc: " << error << '\n';
    return 64;
  }

  std::string block;
  AppendBatchHeader(layout, block);
  CsvRow row;
  while (NextRow(In, row, layout.RowSeparator())) {
    AppendBatchRow(row, layout, block);
    if (block.size() >= kBlockBytes) {
      Out.write(block.data(), std::streamsize(block.size()));
      block.clear();
    }
  }
  Out.write(block.data(), std::streamsize(block.size()));
  Out.flush();
  return 0;
}
