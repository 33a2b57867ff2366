// The domain of the library's public functions, checked at their door in
// every build. The ci build compiles the library with NDEBUG and no
// assertion is left in it, so these deaths come from the checks; the text
// matched is ProgrammingError's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "math/KVTMath.h"

namespace {

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

struct Buiten {
  std::function<Extended()> roep;
  std::string tekst;  // regular expression of the report
};

TEST(KVTMathDomainDeathTest, CallsOutsideTheDomainStopTheProgram) {
  const Buiten gevallen[] = {
      // The cases that once gave -4.13 and NaN without assertions.
      {[] { return BinomiaalCumulatief(10, 0, 3, -0.2L); },
       "BinomiaalCumulatief: p = -0\\.2 buiten het domein, argument 4"},
      {[] { return HyperGeo(10, 20, 5, 2); }, "HyperGeo: n = 20 buiten het domein, argument 2"},
      {[] { return Binomiaal(-1, 0, 0.5L); }, "Binomiaal: n = -1 buiten het domein, argument 1"},
      {[] { return Binomiaal(10, 3, kNaN); }, "Binomiaal: p = -?nan buiten het domein, argument 3"},
      {[] { return BinomiaalCumulatief(10, 0, 3, 1 + 0x1p-63L); },
       "BinomiaalCumulatief: p = 1 buiten het domein, argument 4"},
      {[] { return Poisson(-1e-4000L, 0); }, "Poisson: lambda = -1e-4000 buiten het domein"},
      {[] { return Poisson(kNaN, 2); }, "Poisson: lambda = -?nan buiten het domein, argument 1"},
      {[] { return PoissonCumulatief(kInf, 0, 5); },
       "PoissonCumulatief: lambda = inf buiten het domein, argument 1"},
      {[] { return HyperGeo(-5, 0, 0, 0); }, "HyperGeo: Npop = -5 buiten het domein, argument 1"},
      {[] { return HyperGeoCumulatief(10, -1, 5, 0, 3); },
       "HyperGeoCumulatief: n = -1 buiten het domein, argument 2"},
      {[] { return HyperGeoCumulatief(10, 5, 11, 0, 3); },
       "HyperGeoCumulatief: M = 11 buiten het domein, argument 3"},
      {[] { return HyperGeoCumulatief(10, 5, -1, 0, 3); },
       "HyperGeoCumulatief: M = -1 buiten het domein, argument 3"},
      {[] { return Normaal(kNaN, 1, 0); }, "Normaal: x = -?nan buiten het domein, argument 1"},
      {[] { return Normaal(0, -1e-30L, 0); },
       "Normaal: sigma = -1e-30 buiten het domein, argument 2"},
      {[] { return Normaal(0, kInf, 0); }, "Normaal: sigma = inf buiten het domein, argument 2"},
      {[] { return Normaal(0, 1, -kInf); }, "Normaal: mu = -inf buiten het domein, argument 3"},
      {[] { return Normaal(0, 1, kNaN); }, "Normaal: mu = -?nan buiten het domein, argument 3"},
  };
  for (const Buiten& g : gevallen) EXPECT_DEATH(g.roep(), "interne fout: " + g.tekst) << g.tekst;
}

// The edges of the domain are inside it: -0 as 0, p at 0 and 1, lambda 0,
// the sample or the marked elements the whole population, x infinite. Each
// value worked by hand; none of them is -0.
TEST(KVTMathDomain, EdgesAreInside) {
  const struct {
    const char* wat;
    Extended waarde, verwacht;
  } gevallen[] = {
      {"Binomiaal(10, 0, -0)", Binomiaal(10, 0, -0.0L), 1},
      {"Binomiaal(10, 3, -0)", Binomiaal(10, 3, -0.0L), 0},
      {"Binomiaal(0, 0, 0.5)", Binomiaal(0, 0, 0.5L), 1},
      {"Binomiaal(10, 10, 1)", Binomiaal(10, 10, 1), 1},
      {"BinomiaalCumulatief(10, 1, 10, -0)", BinomiaalCumulatief(10, 1, 10, -0.0L), 0},
      {"BinomiaalCumulatief(10, 0, 9, 1)", BinomiaalCumulatief(10, 0, 9, 1), 0},
      {"Poisson(-0, 0)", Poisson(-0.0L, 0), 1},
      {"Poisson(-0, 2)", Poisson(-0.0L, 2), 0},
      {"PoissonCumulatief(-0, 1, 5)", PoissonCumulatief(-0.0L, 1, 5), 0},
      {"HyperGeo(10, 10, 4, 4)", HyperGeo(10, 10, 4, 4), 1},
      {"HyperGeo(10, 3, 0, 0)", HyperGeo(10, 3, 0, 0), 1},
      {"HyperGeo(10, 3, 10, 3)", HyperGeo(10, 3, 10, 3), 1},
      {"HyperGeoCumulatief(0, 0, 0, 0, 0)", HyperGeoCumulatief(0, 0, 0, 0, 0), 1},
      {"Normaal(inf, 1, 0)", Normaal(kInf, 1, 0), 1},
      {"Normaal(-inf, 1, 0)", Normaal(-kInf, 1, 0), 0},
      {"Normaal(1, -0, 1)", Normaal(1, -0.0L, 1), 0},
      {"Normaal(1, 0, -0)", Normaal(1, 0, -0.0L), 1},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(g.waarde, g.verwacht) << g.wat;
    EXPECT_FALSE(std::signbit(g.waarde)) << g.wat;
  }
}

}  // namespace
