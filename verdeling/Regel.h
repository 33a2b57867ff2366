// The rule of "Zoek methode" that decided, in Dutch words with the values
// it compared.
#pragma once

#include <string>

#include "core/Berekening.h"
#include "core/KiesMethode.h"

// For example: "de steekproef is groter dan een tiende van de populatie
// (10·n = 500 > N = 400) en er wordt zonder teruglegging getrokken:
// hypergeometrische verdeling".
std::string RegelTekst(const T_Keuze& Keuze, const T_Berekening& B);
