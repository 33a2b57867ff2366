// The header of a kvt-calc batch file: which column each cell of a row
// holds, and the separator that the file and the output use.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "tools/kvt-calc/BatchColumns.h"

struct BatchLayout {
  char Separator = ',';
  // The column of each cell of a row, in the file's order.
  std::vector<const BatchColumn*> Columns;
};

// The layout for a header of these names, each the name of a column at
// most once; false, with Error naming the first unknown or repeated name,
// otherwise.
bool MakeBatchLayout(const std::vector<std::string>& Names, char Separator, BatchLayout& Layout,
                     std::string& Error);

// Reads the header, the first line that is not empty, from In. Its
// separator is the first ',' or ';' in it outside quotes (',' when it has
// neither, a file of one column); a UTF-8 byte-order mark before it, as
// spreadsheets write one, is dropped. False, with Error saying what is
// wrong, when there is no header or it is not one.
bool ReadBatchHeader(std::istream& In, BatchLayout& Layout, std::string& Error);
