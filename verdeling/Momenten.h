// The mean, standard deviation and variance of the distribution a method
// stands for, for the chart's title.
#pragma once

#include <string>

#include "core/Berekening.h"
#include "verdeling/Verdeling.h"

struct T_Momenten {
  Extended mu = 0;
  Extended variantie = 0;
  Extended sigma = 0;
};

// Binomial n p and n p (1 - p); Poisson lambda and lambda; hypergeometric
// n M / N and n (M / N)(1 - M / N)(N - n) / (N - 1); for the normal
// approximations the mean and the variance they use.
T_Momenten Momenten(const T_Berekening& B, const T_Verdeling& V);

// "μ = 10.00000, σ = 2.23607, σ² = 5.00000"; for a normal approximation,
// whose title line names mu and sigma already, "σ² = 5.00000".
std::string MomentenTekst(const T_Berekening& B, const T_Verdeling& V);
