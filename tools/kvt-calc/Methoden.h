// kvt-calc --methoden: the grid of the tab "Methoden", as aligned text or
// as CSV.
#pragma once

#include <ostream>
#include <string>

#include "tools/kvt-calc/Args.h"
#include "verdeling/Methoden.h"

// Exit status: 0, or 2 after a validation message on Err.
int RunMethoden(const Options& Opts, std::ostream& Out, std::ostream& Err);

// The grid as text: a column head, one line per method with the choice of
// "Zoek methode" marked "*" and the method used marked ">", then the
// reference and the rule.
std::string MethodenTekst(const T_Methoden& M, T_Oper Oper);

// The grid as CSV with the head
// methode,lt,le,eq,ge,gt,verschil,zoek,gebruikt,toelichting.
std::string MethodenCsv(const T_Methoden& M);
