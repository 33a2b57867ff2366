// The labels of the main form's relation and method buttons, as the
// dialog template gives them.
#pragma once

#include "core/T_Codes.h"

// "P(x  <  k)" .. "P(x  >  k)".
const char* RelatieLabel(T_Oper Code);
// "Binomiale verdeling, formule" .. "Hypergeometrische verdeling".
const char* MethodeLabel(T_Meth Code);
