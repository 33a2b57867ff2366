// p and P as the form shows them: the quick rounding of a value in 0..1
// gives exactly RealToText's text, at the edges, next to ties and at
// random.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "form/FormText.h"
#include "form/NumberText.h"

namespace {

TEST(FormRealText, SameTextAsRealToText) {
  const Extended kleinst = std::numeric_limits<Extended>::denorm_min();
  std::vector<Extended> waarden = {0,         kleinst,  1e-3000L,   0.000004L, 0.0000049999L,
                                   0.000005L, 0.5L,     0.12345L,   0.999995L, 0.999996L,
                                   1,         -kleinst, -0.000001L, 1.5L,      -0.0L};
  // Ties of the fifth decimal and their neighbours.
  for (Extended t : {0.000005L, 0.123455L, 0.5L, 0.999995L, 0.000015L}) {
    waarden.push_back(t);
    waarden.push_back(std::nextafter(t, 0.0L));
    waarden.push_back(std::nextafter(t, 1.0L));
  }
  waarden.push_back(std::nextafter(1.0L, 0.0L));
  waarden.push_back(std::nextafter(1.0L, 2.0L));
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 20000; ++i) {
    const Extended x = Extended(u(rng)) * Extended(u(rng));
    waarden.push_back(i % 2 ? x : std::pow(x, Extended(i % 40)));
  }
  for (Extended x : waarden) ASSERT_EQ(FormRealText(x), RealToText(x, 7, 5, 7)) << double(x);
}

}  // namespace
