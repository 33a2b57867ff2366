// The grens columns of a kvt-calc batch row.
#pragma once

#include <string>

#include "form/FillDlgBuf.h"

// Cells holds grens, voorwaarde and alfa (grens not empty). Appends P and
// P_precies (empty: the search computes no plain P), methode_gebruikt,
// fout, grens_waarde, P_grens and P_buur, each after a comma but the first.
// Without a value found grens_waarde and P_buur stay empty, P_grens is P
// at the end of the range and fout says so; a bad cell, alpha or form
// value leaves them all empty with its message in fout.
void AppendGrensResult(const std::string* Cells, const FormInput& Input, std::string& Out);
