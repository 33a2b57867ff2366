// The command-line options of "Grens zoeken".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/kvt-calc/Grens.h"

enum class GrensArg { Taken, NotMine, Failed };

// Takes --grens k|n, --voorwaarde le|ge and --alfa TEKST into Grens. Value
// gives the option's value; it sets Error and gives false when the value is
// missing.
GrensArg ReadGrensOption(std::string_view Arg,
                         const std::function<bool(std::string_view& Value)>& Value,
                         GrensOptions& Grens, std::string& Error);

// Options that do not go together with the search (Ander: --alle, --tabel
// or --methoden); empty when all is well.
std::string GrensConflict(const GrensOptions& Grens, bool Batch, bool Ander);
