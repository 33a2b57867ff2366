// The names of the relations and methods on the command line and in CSV.
#pragma once

#include <optional>
#include <string_view>

#include "core/T_Codes.h"

// "lt", "le", "eq", "ge", "gt".
std::optional<T_Oper> RelatieCode(std::string_view Name);
const char* RelatieNaam(T_Oper Code);

// "binomiaal-formule", "binomiaal-normaal", "poisson-formule",
// "poisson-normaal", "hypergeometrisch".
std::optional<T_Meth> MethodeCode(std::string_view Name);
const char* MethodeNaam(T_Meth Code);
