// Reading CSV one record at a time (RFC 4180 quoting), for any bytes.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

// The most bytes of one record that are kept, separators included; the
// rest of a longer record is read and dropped.
inline constexpr std::size_t C_MaxCsvRowBytes = 64 * 1024;

struct CsvRow {
  std::vector<std::string> Cells;
  // The record broke the quoting rules or was longer than the limit; Cells
  // then hold what could be read of it.
  bool Malformed = false;
};

// Reads the next record into Row, its cells split at Separator (',', or
// ';' as spreadsheets write where the comma is the decimal sign). A record
// ends at LF, CR LF, a lone CR or the end of input, except inside quotes,
// where line ends belong to the cell. A cell that starts with '"' is
// quoted: '""' inside it is one quote, and the closing quote must be
// followed by the separator or the record's end. A quote inside an
// unquoted cell, text after a closing quote and a quote still open at the
// end of input make the record malformed. Returns false, with Row empty,
// when the input held no further byte, or when a read failed: In is then
// bad and the record it cut is dropped. A Separator of '\n' reads
// each record as one cell.
bool ReadCsvRow(std::istream& In, CsvRow& Row, std::size_t MaxBytes = C_MaxCsvRowBytes,
                char Separator = ',');

// Reads the next line as it is, quotes and all, without its line end (LF,
// CR LF or a lone CR), keeping at most MaxBytes of it; Cut tells whether
// the line was longer. Returns false, with Line empty, when the input held
// no further byte or a read failed (In is then bad).
bool ReadCsvLine(std::istream& In, std::string& Line, bool& Cut,
                 std::size_t MaxBytes = C_MaxCsvRowBytes);
