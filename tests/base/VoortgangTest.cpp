// The rules of a long search's progress, on a display with a clock of its
// own: nothing shown under 0.1 s, then updates a few times a second, one
// display for nested searches, the user's stop ending the outer search and
// every one inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Voortgang.h"

namespace {

class TNepWeergave : public T_VoortgangWeergave {
 public:
  double tijd = 0;
  double tik = 0.001;  // each reading of the clock moves it on
  int stopNa = -1;     // the update after which the user stops
  std::vector<std::string> gebeurd;

  double Nu() override { return tijd += tik; }
  void Begin() override { gebeurd.push_back("begin"); }
  bool Toon(const char* Wat, double Deel) override {
    gebeurd.push_back(std::string("toon ") + Wat + " " + std::to_string(int(Deel * 100)));
    return Antwoord();
  }
  bool Stand(double) override {
    gebeurd.push_back("stand");
    return Antwoord();
  }
  void Einde() override { gebeurd.push_back("einde"); }

 private:
  bool Antwoord() { return stopNa < 0 || --stopNa >= 0; }
};

class VoortgangTest : public ::testing::Test {
 protected:
  void SetUp() override { oud_ = ZetVoortgangWeergave(&w); }
  void TearDown() override { ZetVoortgangWeergave(oud_); }
  TNepWeergave w;

 private:
  T_VoortgangWeergave* oud_ = nullptr;
};

TEST_F(VoortgangTest, NothingShownUnderATenthOfASecond) {
  {
    T_Voortgang v("kort", 0, 100);
    for (Longint i = 0; i < 50; ++i) ASSERT_TRUE(v.Verder(i));  // 50 ms at most
  }
  EXPECT_EQ(w.gebeurd, (std::vector<std::string>{"begin", "einde"}));
}

TEST_F(VoortgangTest, ShownAfterATenthThenUpdatedAFewTimesASecond) {
  {
    T_Voortgang v("lang", 0, 1000);
    for (Longint i = 0; i < 1000; ++i) ASSERT_TRUE(v.Verder(i));
  }
  // 1000 steps of 1 ms: shown at about 0.1 s, then every 0.125 s.
  ASSERT_GE(w.gebeurd.size(), 4u);
  EXPECT_EQ(w.gebeurd.front(), "begin");
  EXPECT_EQ(w.gebeurd[1].substr(0, 10), "toon lang ");
  const int deel = std::stoi(w.gebeurd[1].substr(10));
  EXPECT_GE(deel, 9);
  EXPECT_LE(deel, 12);
  const auto standen = std::count(w.gebeurd.begin(), w.gebeurd.end(), "stand");
  EXPECT_GE(standen, 5);
  EXPECT_LE(standen, 8);
  EXPECT_EQ(w.gebeurd.back(), "einde");
}

// The user stops at the second update: the outer search and the one
// inside it both learn it, and only the outer shows.
TEST_F(VoortgangTest, StopReachesNestedSearchesThatShowNothingOfTheirOwn) {
  w.stopNa = 1;
  Longint bij = -1;
  {
    T_Voortgang buiten("buiten", 0, 10);
    for (Longint i = 0; i < 10 && buiten.Verder(i); ++i) {
      T_Voortgang binnen("binnen", 0, 1000);
      Longint j = 0;
      while (j < 1000 && binnen.Verder(j)) ++j;
      if (binnen.Gestopt()) {
        EXPECT_LT(j, 1000);
        bij = i;
      }
    }
    EXPECT_TRUE(buiten.Gestopt());
    EXPECT_EQ(buiten.StopPunt(), (T_Gestopt{bij, 10}));
    // once stopped, stays stopped
    EXPECT_FALSE(buiten.Verder(bij));
    T_Voortgang later("later", 0, 1);
    EXPECT_TRUE(later.Gestopt());
  }
  EXPECT_EQ(w.gebeurd, (std::vector<std::string>{"begin", "toon buiten 0", "stand", "einde"}));
}

TEST(VoortgangZonderWeergave, NeverStops) {
  T_VoortgangWeergave* oud = ZetVoortgangWeergave(nullptr);
  {
    T_Voortgang v("zonder", 0, 1 << 20);
    for (Longint i = 0; i < (1 << 20); ++i) ASSERT_TRUE(v.Verder(i));
    EXPECT_FALSE(v.Gestopt());
  }
  ZetVoortgangWeergave(oud);
}

}  // namespace
