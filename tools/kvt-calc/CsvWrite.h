// Writing CSV cells so that any text reads back as the same one cell.
#pragma once

#include <string>
#include <string_view>

// Appends Cell to Line as one CSV cell, without a separator. A cell holding
// the Separator, '"', CR or LF, or starting or ending with a blank, is
// quoted, with each '"' doubled.
void AppendCsvCell(std::string& Line, std::string_view Cell, char Separator = ',');

// Appends a number as one cell: with ';' as the Separator, as a spreadsheet
// that writes the comma as the decimal sign reads numbers, its '.' becomes
// ','.
void AppendCsvNumber(std::string& Line, std::string_view Number, char Separator);
