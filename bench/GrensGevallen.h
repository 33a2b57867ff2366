// Searches of "Grens zoeken" at the largest sizes, shared by the benchmark
// and the worst-case scan.
#pragma once

#include <string>

#include "app/ZoekGrens.h"
#include "core/T_MainWindow.h"
#include "resources/ResourceIds.h"

struct GrensGeval {
  T_Meth Meth;
  Longint n, k, Npop;
  Extended p;
  T_Onbekend Onbekend;
  T_Oper Oper;
  T_Voorwaarde Voorwaarde;
  Extended alfa;
};

// One whole search, as the dialog runs it on a validated copy: independent
// drawing for every method but the hypergeometric one.
inline T_GrensAntwoord ZoekGeval(const GrensGeval& G) {
  T_MainWindow form(nullptr, DLG_MAINWIN);
  form.n = G.n;
  form.k = G.k;
  form.Npop = G.Npop;
  form.p = G.p;
  form.OptOnafh = G.Meth != id_Hypergeometrisch;
  form.OptZoek = false;
  form.Meth = G.Meth;
  T_GrensVraag vraag;
  vraag.Onbekend = G.Onbekend;
  vraag.Oper = G.Oper;
  vraag.Voorwaarde = G.Voorwaarde;
  vraag.alfa = G.alfa;
  vraag.AlfaTekst = std::to_string(static_cast<double>(G.alfa));
  return ZoekGrens(form, vraag);
}
