// The tab "Tabel": P(x = i), P(x <= i) and P(x >= i) over the counts
// shown, and its text for copying and CSV.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/KVTTypes.h"
#include "methods/Relatie.h"
#include "verdeling/Verdeling.h"

struct T_Tabelregel {
  Longint i;
  Extended is;     // P(x = i)
  Extended tm;     // P(x <= i)
  Extended vanaf;  // P(x >= i), summed up to n as the methods do
};

// The column heads in the window and in CSV.
inline constexpr std::array<const char*, 4> C_TabelKoppen = {"i", "P(x = i)", "P(x <= i)",
                                                             "P(x >= i)"};
inline constexpr std::array<const char*, 4> C_TabelCsvKoppen = {"i", "P_is", "P_tm", "P_vanaf"};

// One row per count of R, from the bars Staven gave for R: running sums
// from both ends, plus the mass below and above R by one library call each.
std::vector<T_Tabelregel> Tabel(const T_Verdeling& V, T_Bereik R,
                                const std::vector<Extended>& Staven);

// A row's cells as shown: i, then each P with five decimals as the form
// shows P.
std::array<std::string, 4> TabelTeksten(const T_Tabelregel& Regel);

// Rows van..tot-1, one line each ending in "\n", cells split by Scheiding
// ('\t' for the clipboard, ',' for CSV).
std::string TabelTekst(const std::vector<T_Tabelregel>& Regels, std::size_t van, std::size_t tot,
                       char Scheiding);

// The whole table as CSV: the head "i,P_is,P_tm,P_vanaf", then every row.
std::string TabelCsv(const std::vector<T_Tabelregel>& Regels);
