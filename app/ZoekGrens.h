// "Grens zoeken": the smallest or largest k or n for which P meets the
// condition, with the P at that value and at its neighbour beyond alpha.
#pragma once

#include "core/T_MainWindow.h"
#include "grens/GrensVraag.h"

// Formulier holds the validated values of the form (k or n, whichever is
// unknown, is not read; with n unknown, N >= k where N is read). The range: k in 0..n; n in
// k..99999 and, when the form read N (Formulier.NGelezen: dependent drawing or the hypergeometric
// method selected), n <= N. Every P comes from the method routine itself and each decision is made
// on its Extended value; a binary search relies on P being monotone where it is (see Richting), and
// the answer is the pair of neighbours it last evaluated, one on each side of alpha.
T_GrensAntwoord ZoekGrens(const T_MainWindow& Formulier, const T_GrensVraag& Vraag);
