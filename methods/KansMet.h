// The probability a method gives for a relation, from the record's values
// alone: the same numbers as the method routines of the main window.
#pragma once

#include "base/KVTTypes.h"
#include "core/T_Codes.h"

// P for Oper and k under method Meth with sample size n, population Npop
// (read by the hypergeometric method only) and probability p. The values
// are those the form accepts; an unknown method or relation code is a
// programming error.
Extended KansMet(T_Meth Meth, Longint n, Longint Npop, Longint k, Extended p, T_Oper Oper);
