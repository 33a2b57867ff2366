/*
 * Builds CSV lines cell by cell: a number first gets its decimal sign and then takes the same
 * quoting path as any other text.
 */
#include "tools/kvt-calc/CsvWrite.h"

namespace {

bool NeedsQuotes(std::string_view Cell, char Separator) {
  if (Cell.empty()) return false;
  if (Cell.front() == ' ' || Cell.back() == ' ') return true;
  return Cell.find_first_of("\"\r\n") != std::string_view::npos ||
         Cell.find(Separator) != std::string_view::npos;
}

}  // namespace

void AppendCsvCell(std::string& Line, std::string_view Cell, char Separator) {
  if (!NeedsQuotes(Cell, Separator)) {
    Line.append(Cell);
    return;
  }
  Line.push_back('"');
  for (char c : Cell) {
    if (c == '"') Line.push_back('"');
    Line.push_back(c);
  }
  Line.push_back('"');
}

void AppendCsvNumber(std::string& Line, std::string_view Number, char Separator) {
  std::string cell(Number);
  if (Separator == ';')
    for (char& c : cell)
      if (c == '.') c = ',';
  // With ';' the number 0.25 becomes 0,25 and stays unquoted, since the comma is then not the
  // separator.
  AppendCsvCell(Line, cell, Separator);
}
