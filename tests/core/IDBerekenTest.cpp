#include <cmath>
#include <string>

#include "math/KVTMath.h"
#include "tests/form/FormFixture.h"

namespace {

// "Bereken kans" pressed on the form held in the transfer buffer.
class IDBerekenTest : public FormFixture {
 protected:
  void Press() {
    TMessage msg;
    w.IDBereken(msg);
  }
};

TEST_F(IDBerekenTest, StartValuesGiveOne) {
  Press();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(FieldText(Buf().Str_kans), "1.00000");
  EXPECT_EQ(w.Meth, id_BinomiaalFormule);
  EXPECT_EQ(Buf().Opt_Meth[id_BinomiaalFormule], bf_Checked);
}

TEST_F(IDBerekenTest, InputsAreShownInCanonicalText) {
  const struct {
    const char *n, *p, *nShown, *pShown;
  } cases[] = {
      {" 7", "0.5", "7", "0.50000"},   {"+7", ".5", "7", "0.50000"}, {"007", "1", "7", "1.00000"},
      {"$A", "5E-1", "10", "0.50000"}, {"-0", "0", "0", "0.00000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    Type(c.n, "xyz", "0", c.p);
    Press();
    ASSERT_TRUE(boxes.empty());
    EXPECT_EQ(FieldText(Buf().Str_n), c.nShown);
    EXPECT_EQ(FieldText(Buf().Str_k), "0");
    EXPECT_EQ(FieldText(Buf().Str_Npop), "0");  // not read, shown from the record
    EXPECT_EQ(FieldText(Buf().Str_p), c.pShown);
  }
}

// The form's text is the master copy: the second press reads the rounded p.
TEST_F(IDBerekenTest, SecondPressUsesTheRoundedP) {
  Type("10", "0", "3", ".123456");
  Press();
  EXPECT_EQ(w.p, 0.123456L);
  EXPECT_EQ(w.kans, Binomiaal(10, 3, 0.123456L));
  EXPECT_EQ(FieldText(Buf().Str_p), "0.12346");
  const Extended first = w.kans;
  Press();
  EXPECT_EQ(w.p, 0.12346L);
  EXPECT_EQ(w.kans, Binomiaal(10, 3, 0.12346L));
  EXPECT_NE(w.kans, first);
}

TEST_F(IDBerekenTest, ZoekMethodeShowsTheChosenMethod) {
  Type("100", "0", "50", "0.5");
  Buf().Opt_Zoek = bf_Checked;
  Buf().Opt_Meth.Select(id_PoissonFormule);
  Press();
  ASSERT_TRUE(boxes.empty());
  EXPECT_EQ(w.Meth, id_BinomiaalNormaal);  // threshold 9 <= 100
  for (int i = id_BinomiaalFormule; i <= id_Hypergeometrisch; ++i)
    EXPECT_EQ(Buf().Opt_Meth[i], i == id_BinomiaalNormaal ? bf_Checked : bf_Unchecked) << i;
  EXPECT_EQ(Buf().Opt_Zoek, bf_Checked);
}

// p typed as "-0" is p = 0 for every method and relation: all mass at 0, and
// no P is ever shown as a negative zero ("-0.00000"). An odd k makes p^k = -0.
TEST_F(IDBerekenTest, MinusZeroPShowsNoNegativeP) {
  const T_Meth methods[] = {id_BinomiaalFormule, id_BinomiaalNormaal, id_PoissonFormule,
                            id_PoissonNormaal, id_Hypergeometrisch};
  const struct {
    T_Oper oper;
    const char* k;
    const char* shown;
  } cases[] = {
      {id_LT, "3", "1.00000"}, {id_LE, "3", "1.00000"}, {id_EQ, "3", "0.00000"},
      {id_GE, "3", "0.00000"}, {id_GT, "3", "0.00000"}, {id_GT, "0", "0.00000"},
      {id_EQ, "1", "0.00000"}, {id_GE, "1", "0.00000"}, {id_LT, "0", "0.00000"},
      {id_EQ, "0", "1.00000"},
  };
  for (T_Meth m : methods)
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "method " << int(m) << " relation " << int(c.oper) << " k " << c.k);
      Type("5", "10", c.k, "-0");
      Buf().Opt_Meth.Select(m);
      Buf().Opt_Oper.Select(c.oper);
      Press();
      ASSERT_TRUE(boxes.empty());
      EXPECT_EQ(FieldText(Buf().Str_kans), c.shown);
      EXPECT_FALSE(std::signbit(w.kans));
    }
}

TEST_F(IDBerekenTest, FailureAfterSuccessKeepsTheOldP) {
  Type("4", "0", "2", "0.5");
  Press();
  ASSERT_EQ(FieldText(Buf().Str_kans), "0.37500");
  const Extended kans = w.kans;
  Type("4", "0", "2", "0,5");
  Buf().Opt_Oper.Select(id_LE);
  Press();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "p ongeldig");
  EXPECT_EQ(FieldText(Buf().Str_kans), "0.37500");
  EXPECT_EQ(FieldText(Buf().Str_p), "0,5");
  EXPECT_EQ(w.kans, kans);
  EXPECT_EQ(w.Oper, id_LE);  // taken over, although nothing was computed
}

}  // namespace
