// The grens columns of a kvt-calc batch: grens, voorwaarde and alfa in,
// grens_waarde, P_grens and P_buur out.
#pragma once

#include <optional>
#include <string>

#include "form/FillDlgBuf.h"
#include "grens/GrensVraag.h"

struct BatchInput;
struct BatchLayout;

// What a row's grens cells ask for; no search without Onbekend.
struct GrensCells {
  std::optional<T_Onbekend> Onbekend;
  T_Voorwaarde Voorwaarde = T_Voorwaarde::KleinerGelijk;
  std::string Alfa = "0.05";
};

// The readers of the three input columns ("k" or "n", "le" or "ge", alpha
// as typed); the row's message for a bad cell, otherwise nullptr.
const char* ReadGrensCell(const std::string& Cell, BatchInput& Input);
const char* ReadVoorwaardeCell(const std::string& Cell, BatchInput& Input);
const char* ReadAlfaCell(const std::string& Cell, BatchInput& Input);

// The file names the grens column: the output has the three columns more.
bool HasGrensColumns(const BatchLayout& Layout);

// The name of the voorwaarde or alfa column when the file has one of them
// without the grens column they belong to (as --voorwaarde and --alfa
// belong to --grens; alfa may also serve the toets column), otherwise
// nullptr.
const char* GrensColumnWithoutGrens(const BatchLayout& Layout);

// For a row that asks for a search, after its input cells: P and P_precies
// (empty: the search computes no plain P), methode_gebruikt, fout,
// grens_waarde, P_grens and P_buur, with Sep between them. Without a value
// found grens_waarde and P_buur stay empty, P_grens is P at the end of the
// range and fout says so; alpha or a form value that is not valid leaves
// them all empty with its message in fout, and gives false. The P columns
// are numbers as AppendCsvNumber writes them.
bool AppendGrensResult(const FormInput& Form, const GrensCells& Grens, char Sep, std::string& Out);
