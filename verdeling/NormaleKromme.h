// The normal curve of the two normal approximations: the density
// (NormaleDichtheid of the library) with the method's mu and sigma, and the
// area the method integrates.
#pragma once

#include <optional>
#include <vector>

#include "base/KVTTypes.h"
#include "core/Berekening.h"
#include "core/T_Codes.h"
#include "math/KVTMath.h"
#include "methods/MethodeParameters.h"

struct T_Punt {
  Extended x;
  Extended y;
};

struct T_NormaleKromme {
  bool aanwezig = false;  // a normal approximation with sigma > 0
  Extended mu = 0;
  Extended sigma = 0;
  std::vector<T_Punt> punten;  // the density from xVan to xTot, rising in x
  // The integrated area: the method's bounds (k - 0.5 and/or k + 0.5, with
  // its continuity correction), an open end cut to xVan or xTot. Leeg when
  // nothing of it lies between xVan and xTot.
  Extended gebiedVan = 0;
  Extended gebiedTot = 0;
  bool gebiedLeeg = true;
};

// Mean and standard deviation as method Meth forms them; nothing unless
// Meth is one of the two normal approximations.
std::optional<T_MuSigma> MuSigmaVan(const T_Berekening& B, T_Meth Meth);

// For method Meth on these values (nothing when Meth is not one of the two
// normal approximations): the curve at Aantal points (at least 2) evenly
// from xVan to xTot, and where sigma is narrower than their spacing also
// at points sigma / 20 apart within 7 sigma of mu, so that a narrow curve
// keeps its shape and its peak; and the area cut to that range.
T_NormaleKromme NormaleKromme(const T_Berekening& B, T_Meth Meth, Extended xVan, Extended xTot,
                              int Aantal);
