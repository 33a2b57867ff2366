// The parameters the methods form from the record, shared by the method
// routines and by what shows their distributions.
#pragma once

#include "base/KVTTypes.h"

// lambda = n p of the two Poisson methods, n converted exactly.
Extended PoissonLambda(Longint n, Extended p);

// Mean and standard deviation of a normal approximation.
struct T_MuSigma {
  Extended mu;
  Extended sigma;
};
// BinomiaalNormaal: mu = n p, sigma = sqrt(mu (1 - p)).
T_MuSigma BinomiaalMuSigma(Longint n, Extended p);
// PoissonNormaal: mu = n p, sigma = sqrt(mu).
T_MuSigma PoissonMuSigma(Longint n, Extended p);

// M of the hypergeometric method: Npop p rounded to the nearest integer, a
// tie to the even one.
Longint AantalMetEigenschap(Longint Npop, Extended p);
