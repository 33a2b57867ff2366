// The answer of "Grens zoeken" in words, for the dialog and kvt-calc.
#pragma once

#include <string>

#include "core/T_MainWindow.h"
#include "grens/GrensVraag.h"

// For example "k = 13: P(x >= 13) = 0.04796 ≤ 0.05; bij k = 12:
// P(x >= 12) = 0.10181", then a line with the method. Probabilities as
// LeesbareKans writes them, with the digits that tell them from alpha
// ("P(x >= 8) = 2.6·10⁻⁹ ≤ 1e-8"); alpha as typed; " (raakt α)" after a value's P that
// touches alpha (a P that touches it is never the neighbour's, nor that of
// the end of a range where no value meets the condition).
std::string GrensTekst(const T_MainWindow& Formulier, const T_GrensVraag& Vraag,
                       const T_GrensAntwoord& Antwoord);

// P as the form shows it, without the blanks in front.
std::string KansTekst(Extended P);

// The relation's label with k replaced by the count: "P(x >= 13)".
std::string RelatieMet(T_Oper Oper, Longint k);
