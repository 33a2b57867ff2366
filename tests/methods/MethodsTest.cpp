// The five methods on the record: the relation mapped onto the right
// distribution and bounds, the method code stored, nothing else touched.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/T_MainWindow.h"
#include "form/T_MainDlgBuf.h"
#include "methods/NormaalRelatie.h"
#include "methods/Relatie.h"
#include "resources/ResourceIds.h"

namespace {

using Method = void (T_MainWindow::*)();

struct MethodCase {
  const char* name;
  Method method;
  T_Meth code;
  T_Oper oper;
  Longint n, k, Npop;
  Extended p;
  Extended expected;
  Extended tolerance;
};

const Extended e2 = std::exp(-2.0L);

// Normal distribution function, independent of the library's approximation.
Extended Phi(Extended z) { return 0.5L * std::erfc(-z / std::sqrt(2.0L)); }

// Values worked out by hand: binomial n = 5, p = 1/2 (counts out of 32);
// Poisson lambda = 4 * 1/2 = 2, upper sums ending at n = 4; hypergeometric
// N = 20, n = 5, M = 5 (counts out of 15504); normal approximations against
// erfc within the polynomial's error.
const MethodCase kCases[] = {
    {"BinomLT", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_LT, 5, 2, 0, 0.5L,
     6 / 32.0L, 1e-18L},
    {"BinomLE", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_LE, 5, 2, 0, 0.5L,
     16 / 32.0L, 1e-18L},
    {"BinomEQ", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_EQ, 5, 2, 0, 0.5L,
     10 / 32.0L, 1e-18L},
    {"BinomGE", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_GE, 5, 2, 0, 0.5L,
     26 / 32.0L, 1e-18L},
    {"BinomGT", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_GT, 5, 2, 0, 0.5L,
     16 / 32.0L, 1e-18L},
    {"BinomEmptyLT", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_LT, 5, 0, 0, 0.5L, 0,
     0},
    {"BinomEmptyGT", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_GT, 5, 5, 0, 0.5L, 0,
     0},
    {"BinomFullGE", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_GE, 5, 0, 0, 0.3L, 1,
     1e-18L},
    {"BinomFullLE", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_LE, 5, 5, 0, 0.3L, 1,
     1e-18L},
    {"BinomStart", &T_MainWindow::BinomiaalFormule, id_BinomiaalFormule, id_EQ, 0, 0, 0, 0, 1, 0},

    {"PoisLT", &T_MainWindow::PoissonFormule, id_PoissonFormule, id_LT, 4, 2, 0, 0.5L, 3 * e2,
     1e-18L},
    {"PoisLE", &T_MainWindow::PoissonFormule, id_PoissonFormule, id_LE, 4, 2, 0, 0.5L, 5 * e2,
     1e-18L},
    {"PoisEQ", &T_MainWindow::PoissonFormule, id_PoissonFormule, id_EQ, 4, 2, 0, 0.5L, 2 * e2,
     1e-18L},
    {"PoisGE", &T_MainWindow::PoissonFormule, id_PoissonFormule, id_GE, 4, 2, 0, 0.5L, 4 * e2,
     1e-18L},
    {"PoisGT", &T_MainWindow::PoissonFormule, id_PoissonFormule, id_GT, 4, 2, 0, 0.5L, 2 * e2,
     1e-18L},
    {"PoisEmptyLT", &T_MainWindow::PoissonFormule, id_PoissonFormule, id_LT, 4, 0, 0, 0.5L, 0, 0},
    {"PoisEmptyGT", &T_MainWindow::PoissonFormule, id_PoissonFormule, id_GT, 4, 4, 0, 0.5L, 0, 0},
    {"PoisLastTermOnly", &T_MainWindow::PoissonFormule, id_PoissonFormule, id_GE, 1, 1, 0, 1,
     std::exp(-1.0L), 1e-18L},

    {"HyperLT", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_LT, 5, 1, 20, 0.25L,
     3003 / 15504.0L, 1e-18L},
    {"HyperLE", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_LE, 5, 1, 20, 0.25L,
     9828 / 15504.0L, 1e-18L},
    {"HyperEQ", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_EQ, 5, 1, 20, 0.25L,
     6825 / 15504.0L, 1e-18L},
    {"HyperGE", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_GE, 5, 1, 20, 0.25L,
     12501 / 15504.0L, 1e-18L},
    {"HyperGT", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_GT, 5, 1, 20, 0.25L,
     5676 / 15504.0L, 1e-18L},
    {"HyperEmptyLT", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_LT, 5, 0, 20, 0.25L,
     0, 0},
    {"HyperEmptyGT", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_GT, 5, 5, 20, 0.25L,
     0, 0},
    // M = 2.5 rounded to even is 2: P(x = 2) = C(2,2) C(8,3) / C(10,5).
    {"HyperTieToEven", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_EQ, 5, 2, 10, 0.25L,
     56 / 252.0L, 1e-18L},
    // M = 7.5 rounds to 8: P(x = 0) = C(22,5) / C(30,5).
    {"HyperTieUp", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_EQ, 5, 0, 30, 0.25L,
     26334 / 142506.0L, 1e-18L},
    {"HyperWholePopulation", &T_MainWindow::HyperGeometrisch, id_Hypergeometrisch, id_EQ, 20, 5, 20,
     0.25L, 1, 1e-18L},

    {"BinNormLT", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_LT, 100, 30, 0, 0.3L,
     Phi(-0.5L / std::sqrt(21.0L)), 1e-7L},
    {"BinNormLE", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_LE, 100, 30, 0, 0.3L,
     Phi(0.5L / std::sqrt(21.0L)), 1e-7L},
    {"BinNormEQ", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_EQ, 100, 30, 0, 0.3L,
     Phi(0.5L / std::sqrt(21.0L)) - Phi(-0.5L / std::sqrt(21.0L)), 2e-7L},
    {"BinNormGE", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_GE, 100, 30, 0, 0.3L,
     Phi(0.5L / std::sqrt(21.0L)), 1e-7L},
    {"BinNormGT", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_GT, 100, 30, 0, 0.3L,
     Phi(-0.5L / std::sqrt(21.0L)), 1e-7L},
    {"BinNormLowTail", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_LT, 10, 0, 0, 0.5L,
     Phi(-5.5L / std::sqrt(2.5L)), 1e-7L},
    // p = 1: concentrated at n, sigma 0.
    {"BinNormP1LT", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_LT, 10, 10, 0, 1, 0,
     0},
    {"BinNormP1EQ", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_EQ, 10, 10, 0, 1, 1,
     0},
    {"BinNormP1GT", &T_MainWindow::BinomiaalNormaal, id_BinomiaalNormaal, id_GT, 10, 9, 0, 1, 1, 0},

    {"PoisNormLE", &T_MainWindow::PoissonNormaal, id_PoissonNormaal, id_LE, 200, 16, 0, 0.08L,
     Phi(0.5L / 4), 1e-7L},
    {"PoisNormEQ", &T_MainWindow::PoissonNormaal, id_PoissonNormaal, id_EQ, 200, 16, 0, 0.08L,
     Phi(0.125L) - Phi(-0.125L), 2e-7L},
    {"PoisNormGE", &T_MainWindow::PoissonNormaal, id_PoissonNormaal, id_GE, 200, 16, 0, 0.08L,
     Phi(0.125L), 1e-7L},
    // p = 1 keeps sigma = sqrt(n).
    {"PoisNormP1EQ", &T_MainWindow::PoissonNormaal, id_PoissonNormaal, id_EQ, 10, 10, 0, 1,
     Phi(0.5L / std::sqrt(10.0L)) - Phi(-0.5L / std::sqrt(10.0L)), 2e-7L},
    // n = 0: concentrated at 0.
    {"PoisNormZeroLT", &T_MainWindow::PoissonNormaal, id_PoissonNormaal, id_LT, 0, 0, 0, 0.5L, 0,
     0},
    {"PoisNormZeroLE", &T_MainWindow::PoissonNormaal, id_PoissonNormaal, id_LE, 0, 0, 0, 0.5L, 1,
     0},
    {"PoisNormZeroEQ", &T_MainWindow::PoissonNormaal, id_PoissonNormaal, id_EQ, 0, 0, 0, 0.5L, 1,
     0},
    {"PoisNormZeroGT", &T_MainWindow::PoissonNormaal, id_PoissonNormaal, id_GT, 0, 0, 0, 0.5L, 0,
     0},
};

void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.name; }

class MethodMapping : public testing::TestWithParam<MethodCase> {};

TEST_P(MethodMapping, StoresCodeAndProbabilityOnly) {
  const MethodCase& c = GetParam();
  T_MainWindow w(nullptr, DLG_MAINWIN);
  w.n = c.n;
  w.k = c.k;
  w.Npop = c.Npop;
  w.p = c.p;
  w.Oper = c.oper;
  w.OptOnafh = false;
  w.OptZoek = true;
  // Another method's code before: the routine must replace it.
  w.Meth = c.code == id_PoissonFormule ? id_Hypergeometrisch : id_PoissonFormule;
  w.kans = -1;

  (w.*c.method)();

  EXPECT_EQ(w.Meth, c.code);
  if (c.tolerance == 0) {
    EXPECT_EQ(w.kans, c.expected);
  } else {
    EXPECT_NEAR(double(w.kans), double(c.expected), double(c.tolerance));
  }
  EXPECT_EQ(w.n, c.n);
  EXPECT_EQ(w.k, c.k);
  EXPECT_EQ(w.Npop, c.Npop);
  EXPECT_EQ(w.p, c.p);
  EXPECT_EQ(w.Oper, c.oper);
  EXPECT_FALSE(w.OptOnafh);
  EXPECT_TRUE(w.OptZoek);
}

INSTANTIATE_TEST_SUITE_P(AllMethods, MethodMapping, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MethodCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(MethodMapping, HypergeometricIgnoresIndependence) {
  T_MainWindow a(nullptr, DLG_MAINWIN), b(nullptr, DLG_MAINWIN);
  for (T_MainWindow* w : {&a, &b}) {
    w->n = 5;
    w->k = 2;
    w->Npop = 20;
    w->p = 0.25L;
    w->Oper = id_LE;
  }
  a.OptOnafh = true;
  b.OptOnafh = false;
  a.HyperGeometrisch();
  b.HyperGeometrisch();
  EXPECT_EQ(a.kans, b.kans);
}

// A code outside its group comes from no form: the program stops with a
// report instead of leaving P as it was.
TEST(MethodMappingDeathTest, UnknownCodesStopTheProgram) {
  const auto range = [](Longint, Longint) { return 0.5L; };
  const auto term = [](Longint) { return 0.5L; };
  EXPECT_DEATH(KansVoorRelatie(id_GT + 1, 1, 2, range, term),
               "interne fout: onbekende relatie 115");
  EXPECT_DEATH(NormaalRelatie(id_LT - 1, 1, 1, 0), "interne fout: onbekende relatie 109");

  T_MainWindow w(nullptr, DLG_MAINWIN);
  w.DlgBuf().Opt_Meth.Select(0);  // no method button checked: the record's method stays
  w.Meth = 0;
  TMessage msg;
  EXPECT_DEATH(w.IDBereken(msg), "interne fout: onbekende methode 0");
}

}  // namespace
