// The tab "Tabel": P(x = i), P(x <= i) and P(x >= i) over the counts
// shown, and its text for copying and CSV.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/KVTTypes.h"
#include "core/Berekening.h"
#include "methods/Relatie.h"
#include "verdeling/Verdeling.h"

struct T_Tabelregel {
  Longint i;
  Extended is;     // P(x = i)
  Extended tm;     // P(x <= i)
  Extended vanaf;  // P(x >= i), summed up to n as the methods do
  // For a normal approximation: P(x = i), P(x <= i) and P(x >= i) as the
  // method computes each relation with k = i.
  Extended benaderdIs = 0;
  Extended benaderdTm = 0;
  Extended benaderdVanaf = 0;
};

// The column heads in the window and in CSV.
inline constexpr std::array<const char*, 4> C_TabelKoppen = {"i", "P(x = i)", "P(x <= i)",
                                                             "P(x >= i)"};
inline constexpr std::array<const char*, 4> C_TabelCsvKoppen = {"i", "P_is", "P_tm", "P_vanaf"};
// The columns a normal approximation adds.
inline constexpr std::array<const char*, 3> C_TabelBenaderdKoppen = {
    "benaderd P(x = i)", "benaderd P(x <= i)", "benaderd P(x >= i)"};
inline constexpr std::array<const char*, 3> C_TabelBenaderdCsvKoppen = {
    "P_is_benaderd", "P_tm_benaderd", "P_vanaf_benaderd"};

// One row per count of R, from the bars Staven gave for R: running sums
// from both ends, plus the mass below and above R by one library call each.
std::vector<T_Tabelregel> Tabel(const T_Verdeling& V, T_Bereik R,
                                const std::vector<Extended>& Staven);

// Whether the method B.Meth approximates by the normal distribution, so
// that its P differs from the distribution's own values.
bool TabelBenaderd(const T_Berekening& B);

// Fills the benaderd columns of every row by running the method routine
// B.Meth for "=", "<=" and ">=" with k = i on a copy of the record.
void VulBenaderd(const T_Berekening& B, std::vector<T_Tabelregel>& Regels);

// The Poisson probability above n, P(x > n), which the Poisson columns
// and the Poisson formula's upper sums leave out; 0 for the other kinds.
Extended MassaBovenN(const T_Verdeling& V);

// The line above the table: what its columns show ("" for a method that
// computes with the distribution itself); the line below it: the Poisson
// mass above n ("" when there is none).
std::string TabelKop(const T_Berekening& B);
std::string TabelVoet(const T_Verdeling& V);

// The column heads and a row's cells as shown: i, then each P with five
// decimals as the form shows P; with Benaderd also the three columns of
// the approximation.
std::vector<std::string> TabelKoppen(bool Benaderd);
std::vector<std::string> TabelTeksten(const T_Tabelregel& Regel, bool Benaderd = false);

// Rows van..tot-1, one line each ending in "\n", cells split by Scheiding
// ('\t' for the clipboard, ',' for CSV).
std::string TabelTekst(const std::vector<T_Tabelregel>& Regels, std::size_t van, std::size_t tot,
                       char Scheiding, bool Benaderd = false);

// The whole table as CSV: the head "i,P_is,P_tm,P_vanaf" (with Benaderd
// followed by ",P_is_benaderd,P_tm_benaderd,P_vanaf_benaderd"), then every
// row.
std::string TabelCsv(const std::vector<T_Tabelregel>& Regels, bool Benaderd = false);
