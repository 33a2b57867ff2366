// The automatic choice at the boundaries of its rules of thumb.
#include <gtest/gtest.h>

#include "core/T_MainWindow.h"
#include "resources/ResourceIds.h"

namespace {

// p as the form makes it: the digits divided once by a power of ten.
Extended FormP(Extended digits, Extended power) { return digits / power; }

// One row of the table: the form's values, the method expected for them, and a text that names the
// row when it fails.
struct ChoiceCase {
  const char* what;
  bool onafh;
  Longint n, Npop;
  Extended p;
  T_Meth expected;
};

// The independent rows around p = 0.5, 0.25 and 0.1 straddle 9 times the larger of p and 1 - p
// divided by the smaller: 9, 27 and 81. So n = 26 at p = 0.25 still expects the formula and n = 27
// the normal approximation; p = 0.75 and p = 0.9 mirror this.
const ChoiceCase kChoices[] = {
    {"sample exactly a tenth", false, 10, 100, FormP(5, 10), id_BinomiaalNormaal},
    {"sample above a tenth", false, 10, 99, FormP(5, 10), id_Hypergeometrisch},
    {"independent: population plays no part", true, 10, 1, FormP(5, 10), id_BinomiaalNormaal},
    {"p = 0.1 is not below 0.1, threshold under 81", true, 81, 0, FormP(1, 10),
     id_BinomiaalNormaal},
    {"p = 0.1, n = 80", true, 80, 0, FormP(1, 10), id_BinomiaalFormule},
    {"p = 0.9, n = 81", true, 81, 0, FormP(9, 10), id_BinomiaalNormaal},
    {"n p = 10 exactly", true, 160, 0, FormP(625, 10000), id_BinomiaalFormule},
    {"n p above 10", true, 161, 0, FormP(625, 10000), id_PoissonNormaal},
    {"n p = 8", true, 100, 0, FormP(8, 100), id_BinomiaalFormule},
    {"n p = 16 before the binomial side", true, 200, 0, FormP(8, 100), id_PoissonNormaal},
    {"n = 10 never reaches the Poisson side", true, 10, 0, FormP(5, 100), id_BinomiaalFormule},
    {"p = 0.5, n = 8", true, 8, 0, FormP(5, 10), id_BinomiaalFormule},
    {"p = 0.5, n = 9", true, 9, 0, FormP(5, 10), id_BinomiaalNormaal},
    {"p = 0.5, n = 10", true, 10, 0, FormP(5, 10), id_BinomiaalNormaal},
    {"p = 0.25, n = 26", true, 26, 0, FormP(25, 100), id_BinomiaalFormule},
    {"p = 0.25, n = 27", true, 27, 0, FormP(25, 100), id_BinomiaalNormaal},
    {"p = 0.75, n = 26", true, 26, 0, FormP(75, 100), id_BinomiaalFormule},
    {"p = 0.75, n = 27", true, 27, 0, FormP(75, 100), id_BinomiaalNormaal},
    {"p = 0", true, 1000, 0, 0, id_BinomiaalFormule},
    {"p = 1", true, 1000, 0, 1, id_BinomiaalFormule},
    {"n = 0", false, 0, 0, FormP(5, 10), id_BinomiaalFormule},
    {"threshold beyond the range", true, 5, 0, 1e-4935L, id_BinomiaalFormule},
    {"tiny p on the Poisson side", true, 11, 0, 1e-4935L, id_BinomiaalFormule},
};

TEST(ZoekMethode, ChoosesByRulesOfThumb) {
  for (const ChoiceCase& c : kChoices) {
    // A new window for each row, so no choice or setting carries over from the row before.
    T_MainWindow w(nullptr, DLG_MAINWIN);
    w.OptOnafh = c.onafh;
    w.OptZoek = true;
    w.n = c.n;
    // Whole division keeps k within 0..n for each row, also for n = 0.
    w.k = c.n / 2;
    w.Npop = c.Npop;
    w.p = c.p;
    // No row expects this value, so a row can pass only if ZoekMethode has written Meth.
    w.Meth = id_PoissonFormule;  // the selection plays no part
    w.ZoekMethode();
    EXPECT_EQ(int(w.Meth), int(c.expected)) << c.what;
    // Choosing a method must leave the automatic option switched on.
    EXPECT_TRUE(w.OptZoek) << c.what;
  }
}

}  // namespace
