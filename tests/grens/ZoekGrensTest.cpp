// "Grens zoeken": the answers against a 50-digit reference of each
// method's definition, the ends of the range, alpha 0 and 1, touching,
// and the relations without a boundary.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/ZoekGrens.h"
#include "core/T_MainWindow.h"
#include "form/LeesFormulier.h"
#include "resources/ResourceIds.h"
#include "tests/grens/GrensReferentie.h"

namespace {

constexpr auto K = T_Onbekend::k;
constexpr auto N = T_Onbekend::n;
constexpr auto LE = T_Voorwaarde::KleinerGelijk;
constexpr auto GE = T_Voorwaarde::GroterGelijk;
constexpr Longint kGeen = -1;
constexpr T_Meth BF = id_BinomiaalFormule;
constexpr T_Meth BN = id_BinomiaalNormaal;
constexpr T_Meth PF = id_PoissonFormule;
constexpr T_Meth PN = id_PoissonNormaal;
constexpr T_Meth HG = id_Hypergeometrisch;

struct Vraag {
  T_Meth meth;
  bool zoek;
  bool onafh;
  Longint n, k, Npop;
  Extended p;
  T_Onbekend onbekend;
  T_Oper oper;
  T_Voorwaarde voorwaarde;
  const char* alfa;
};

// The validated form and the question.
class Grens {
 public:
  explicit Grens(const Vraag& V) : form_(nullptr, DLG_MAINWIN) {
    form_.n = V.n;
    form_.k = V.k;
    form_.Npop = V.Npop;
    form_.p = V.p;
    form_.OptOnafh = V.onafh;
    form_.OptZoek = V.zoek;
    form_.Meth = V.meth;
    form_.NGelezen = LeestN(V.onafh, V.meth);
    vraag_.Onbekend = V.onbekend;
    vraag_.Oper = V.oper;
    vraag_.Voorwaarde = V.voorwaarde;
    vraag_.AlfaTekst = V.alfa;
    vraag_.alfa = std::stold(V.alfa);
  }
  T_GrensAntwoord Zoek() const { return ZoekGrens(form_, vraag_); }

 private:
  T_MainWindow form_;
  T_GrensVraag vraag_;
};

struct Bekend {
  const char* naam;
  Vraag vraag;
  T_Meth meth;     // the method used
  Longint waarde;  // the answer
  Longint buur;    // its neighbour beyond alpha, or kGeen
};

std::ostream& operator<<(std::ostream& os, const Bekend& b) { return os << b.naam; }

// The answers were found by evaluating every value of the range in 50
// digits (and are checked here at the answer and its neighbour in 50
// digits again). Textbook questions: the critical region of a test, a
// decision rule, the sample needed to see at least one.
const Bekend kBekend[] = {
    {"BinomKGE", {BF, false, true, 20, 0, 0, 0.5L, K, id_GE, LE, "0.05"}, BF, 15, 14},
    {"BinomKLE", {BF, false, true, 20, 0, 0, 0.5L, K, id_LE, LE, "0.01"}, BF, 4, 5},
    {"BinomKLT", {BF, false, true, 20, 0, 0, 0.5L, K, id_LT, GE, "0.5"}, BF, 11, 10},
    {"BinomKGT", {BF, false, true, 20, 0, 0, 0.5L, K, id_GT, GE, "0.1"}, BF, 12, 13},
    {"BinomNGE", {BF, false, true, 0, 1, 0, 0.01L, N, id_GE, GE, "0.99"}, BF, 459, 458},
    {"BinomNLE", {BF, false, true, 0, 2, 0, 0.1L, N, id_LE, LE, "0.05"}, BF, 61, 60},
    // P(x >= 10) = 0.0500043 shows as 0.05000 but is above 0.05.
    {"BinomOnAfgerond", {BF, false, true, 14, 0, 0, 0.46L, K, id_GE, LE, "0.05"}, BF, 11, 10},
    {"BinNormKGE", {BN, false, true, 100, 0, 0, 0.3L, K, id_GE, LE, "0.05"}, BN, 39, 38},
    {"BinNormNGT", {BN, false, true, 0, 5, 0, 0.1L, N, id_GT, GE, "0.45"}, BN, 53, 52},
    {"PoisKLE", {PF, false, true, 50, 0, 0, 0.04L, K, id_LE, GE, "0.9"}, PF, 4, 3},
    {"PoisNGE", {PF, false, true, 0, 1, 0, 0.01L, N, id_GE, GE, "0.95"}, PF, 300, 299},
    {"PoisNLT", {PF, false, true, 0, 3, 0, 0.05L, N, id_LT, LE, "0.1"}, PF, 107, 106},
    {"PoisNormKGT", {PN, false, true, 200, 0, 0, 0.08L, K, id_GT, LE, "0.05"}, PN, 23, 22},
    {"PoisNormNLE", {PN, false, true, 0, 10, 0, 0.05L, N, id_LE, LE, "0.05"}, PN, 348, 347},
    {"HyperKGE", {HG, false, false, 20, 0, 100, 0.1L, K, id_GE, LE, "0.05"}, HG, 5, 4},
    {"HyperNGE", {HG, false, false, 0, 1, 100, 0.1L, N, id_GE, GE, "0.95"}, HG, 25, 24},
    {"HyperNLT", {HG, false, false, 0, 2, 100, 0.1L, N, id_LT, LE, "0.1"}, HG, 33, 32},
    // P(x < 10) is exactly 1/2 at n = 19 (M = 150 of N = 300), computed a
    // few units in the last place below: it touches alpha and so meets
    // both conditions, and is the answer to both.
    {"HyperNRaaktGE", {HG, false, false, 0, 10, 300, 0.5L, N, id_LT, GE, "0.5"}, HG, 19, 20},
    {"HyperNRaaktLE", {HG, false, false, 0, 10, 300, 0.5L, N, id_LT, LE, "0.5"}, HG, 19, 18},
    // "Zoek methode": with k unknown the choice for these values (n = 100,
    // p = 0.3: the normal approximation); with n unknown the exact
    // distribution, binomial or hypergeometric.
    {"ZoekK", {BF, true, true, 100, 0, 0, 0.3L, K, id_GE, LE, "0.05"}, BN, 39, 38},
    {"ZoekNOnafhankelijk", {BN, true, true, 0, 1, 0, 0.01L, N, id_GE, GE, "0.99"}, BF, 459, 458},
    {"ZoekNAfhankelijk", {BF, true, false, 0, 1, 100, 0.1L, N, id_GE, GE, "0.95"}, HG, 25, 24},
};

class BekendTest : public ::testing::TestWithParam<Bekend> {};

TEST_P(BekendTest, AnswerAndNeighbourAgreeWithTheReference) {
  const Bekend& b = GetParam();
  const Vraag& v = b.vraag;
  const T_GrensAntwoord a = Grens(v).Zoek();
  ASSERT_EQ(a.Uitkomst, T_GrensUitkomst::Gevonden) << a.Tekst;
  EXPECT_EQ(a.Meth, b.meth);
  EXPECT_EQ(a.ExacteVerdeling, v.zoek && v.onbekend == N);
  EXPECT_EQ(a.Waarde, b.waarde) << a.Tekst;
  ASSERT_EQ(a.HeeftBuur, b.buur != kGeen);
  EXPECT_EQ(a.Buur, b.buur);

  const bool normaal = b.meth == id_BinomiaalNormaal || b.meth == id_PoissonNormaal;
  const auto referentie = [&](Longint w) {
    return ref::Kans(b.meth, v.oper, v.onbekend == N ? w : v.n, v.onbekend == K ? w : v.k, v.Npop,
                     v.p);
  };
  const auto dichtbij = [&](Extended ours, const ref::Hoog& exact) {
    const ref::Hoog fout = abs(ref::Hoog(ours) - exact);
    return normaal ? fout <= 1e-7 : fout <= 1e-15 * exact;
  };
  const ref::Hoog alfa(v.alfa);
  const auto voldoet = [&](const ref::Hoog& P) {
    return v.voorwaarde == LE ? P <= alfa : P >= alfa;
  };
  const ref::Hoog pWaarde = referentie(a.Waarde), pBuur = referentie(a.Buur);
  EXPECT_TRUE(dichtbij(a.P, pWaarde)) << a.P;
  EXPECT_TRUE(dichtbij(a.PBuur, pBuur)) << a.PBuur;
  EXPECT_TRUE(voldoet(pWaarde));
  EXPECT_FALSE(voldoet(pBuur));
}

INSTANTIATE_TEST_SUITE_P(Tabel, BekendTest, ::testing::ValuesIn(kBekend),
                         [](const auto& Info) { return std::string(Info.param.naam); });

TEST(ZoekGrensTest, AnswerInWordsWithBothProbabilitiesAndTheMethod) {
  EXPECT_EQ(Grens({BF, false, true, 20, 0, 0, 0.5L, K, id_GE, LE, "0.05"}).Zoek().Tekst,
            "k = 15: P(x >= 15) = 0.02069 ≤ 0.05000; bij k = 14: P(x >= 14) = 0.05766\n"
            "methode: Binomiale verdeling, formule");
  EXPECT_EQ(Grens({BF, false, true, 0, 1, 0, 0.01L, N, id_GE, GE, ".99"}).Zoek().Tekst,
            "n = 459: P(x >= 1) = 0.99008 ≥ 0.99000; bij n = 458: P(x >= 1) = 0.98998\n"
            "methode: Binomiale verdeling, formule");
  EXPECT_EQ(Grens({BN, true, false, 0, 1, 100, 0.1L, N, id_GE, GE, "0.95"}).Zoek().Tekst,
            "n = 25: P(x >= 1) = 0.95211 ≥ 0.95000; bij n = 24: P(x >= 1) = 0.94486\n"
            "methode: Hypergeometrische verdeling (de exacte verdeling van Zoek methode)");
}

// Where no value meets the condition, the end of the range nearest to it.
TEST(ZoekGrensTest, NoValueInTheRangeReportsItsEnd) {
  // P(x <= 0) = e^-2 is already above 0.05, and P rises with k.
  T_GrensAntwoord a = Grens({PF, false, true, 50, 0, 0, 0.04L, K, id_LE, LE, "0.05"}).Zoek();
  EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::GeenWaarde);
  EXPECT_EQ(a.Waarde, 0);
  EXPECT_EQ(a.Tekst, "geen k in 0..50 met P ≤ 0.05000; bij k = 0: P(x <= 0) = 0.13534\n"
                     "methode: Poisson verdeling, formule");
  // p = 0: nothing is ever found, up to the largest n.
  a = Grens({BF, false, true, 0, 1, 0, 0.0L, N, id_GE, GE, "0.5"}).Zoek();
  EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::GeenWaarde);
  EXPECT_EQ(a.Waarde, 99999);
  // With N read, n ends at N.
  a = Grens({HG, false, false, 0, 1, 50, 0.001L, N, id_GE, GE, "0.5"}).Zoek();
  EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::GeenWaarde);
  EXPECT_EQ(a.Waarde, 50);
  EXPECT_EQ(a.Tekst.substr(0, a.Tekst.find(';')), "geen n in 1..50 met P ≥ 0.50000");
}

TEST(ZoekGrensTest, AlphaZeroAndOne) {
  // P(x > k) <= 0 only where the upper sum is empty.
  T_GrensAntwoord a = Grens({BF, false, true, 20, 0, 0, 0.5L, K, id_GT, LE, "0"}).Zoek();
  EXPECT_EQ(a.Waarde, 20);
  EXPECT_EQ(a.P, 0);
  EXPECT_EQ(a.Buur, 19);
  EXPECT_EQ(a.PBuur, 1.0L / 1048576);
  // Every k meets P >= 0: the largest, with no neighbour in the range.
  a = Grens({BF, false, true, 20, 0, 0, 0.5L, K, id_GE, GE, "0"}).Zoek();
  EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::Gevonden);
  EXPECT_EQ(a.Waarde, 20);
  EXPECT_FALSE(a.HeeftBuur);
  EXPECT_NE(a.Tekst.find("; k = 20 is de grootste waarde in 0..20"), std::string::npos) << a.Tekst;
  // p = 0: P(x <= k) is exactly 1 for every k, and touches alpha = 1.
  a = Grens({BF, false, true, 20, 0, 0, 0.0L, K, id_LE, GE, "1"}).Zoek();
  EXPECT_EQ(a.Waarde, 0);
  EXPECT_FALSE(a.HeeftBuur);
  EXPECT_EQ(a.Tekst.substr(0, a.Tekst.find('\n')),
            "k = 0: P(x <= 0) = 1.00000 ≥ 1.00000 (raakt α); k = 0 is de kleinste waarde in 0..20");
}

TEST(ZoekGrensTest, TouchingAlpha) {
  // P(x >= 2) = 1/4 exactly for n = 2, p = 1/2.
  T_GrensAntwoord a = Grens({BF, false, true, 2, 0, 0, 0.5L, K, id_GE, LE, "0.25"}).Zoek();
  EXPECT_EQ(a.Waarde, 2);
  EXPECT_EQ(a.P, 0.25L);
  EXPECT_EQ(a.Tekst.substr(0, a.Tekst.find('\n')),
            "k = 2: P(x >= 2) = 0.25000 ≤ 0.25000 (raakt α); bij k = 1: P(x >= 1) = 0.75000");
  // Exactly 1/2, computed just below it: touching meets "P ≥ α", and the
  // touching value is the answer, not the neighbour that fails.
  a = Grens({HG, false, false, 0, 10, 300, 0.5L, N, id_LT, GE, "0.5"}).Zoek();
  EXPECT_EQ(a.Tekst.substr(0, a.Tekst.find('\n')),
            "n = 19: P(x  <  10) = 0.50000 ≥ 0.50000 (raakt α); bij n = 20: P(x  <  10) = 0.40881");
  // The full sum P(x >= 0) at n = 99999 comes out 1.6e-19 below 1, and
  // so do the P(x >= k) that differ from 1 by less than 1e-15: they touch
  // 1. From exact integers, 1 - P(x >= 48744) = 9.78e-16 and
  // 1 - P(x >= 48745) = 1.029e-15: the largest that touches is 48744 (the
  // sums are good to a few units of 1e-19 there).
  a = Grens({BF, false, true, 99999, 0, 0, 0.5L, K, id_GE, GE, "1"}).Zoek();
  EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::Gevonden) << a.Tekst;
  EXPECT_EQ(a.Waarde, 48744);
  EXPECT_EQ(a.Buur, 48745);
  EXPECT_NEAR(double(1 - a.P), 9.780887e-16, 3e-19);
  EXPECT_NEAR(double(1 - a.PBuur), 1.029269e-15, 3e-19);
  // Touching is relative to alpha: P(x >= 60) = 2^-60 is far from 1E-300,
  // however small both are, so no k meets P ≤ 1E-300.
  a = Grens({BF, false, true, 60, 0, 0, 0.5L, K, id_GE, LE, "1E-300"}).Zoek();
  EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::GeenWaarde) << a.Tekst;
  EXPECT_EQ(a.Waarde, 60);
  // For alpha = 0 only P = 0 touches: 2^-60 does not meet P ≤ 0.
  a = Grens({BF, false, true, 60, 0, 0, 0.5L, K, id_GE, LE, "0"}).Zoek();
  EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::GeenWaarde) << a.Tekst;
}

// At a ppm-level alpha both probabilities of the answer show their digits
// (from exact fractions: P(x >= 8) = 2.601e-9, P(x >= 7) = 7.891e-8 for
// n = 20, p = 0.02), not 0.00000.
TEST(ZoekGrensTest, TinyProbabilitiesShowTheirDigits) {
  const T_GrensAntwoord a = Grens({BF, false, true, 20, 0, 0, 0.02L, K, id_GE, LE, "1e-8"}).Zoek();
  EXPECT_EQ(a.Tekst.substr(0, a.Tekst.find('\n')),
            "k = 8: P(x >= 8) = 2.6·10⁻⁹ ≤ 1.0·10⁻⁸; bij k = 7: P(x >= 7) = 7.9·10⁻⁸");
}

TEST(ZoekGrensTest, EqualsHasNoBoundary) {
  const T_GrensAntwoord a = Grens({BF, false, true, 20, 0, 0, 0.5L, K, id_EQ, LE, "0.05"}).Zoek();
  EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::GeenGrens);
  EXPECT_EQ(a.Tekst, "P(x  =  k) heeft geen grens: die kans is niet monotoon, er is niet gezocht");
}

// Where P is not known to be monotone in n the search does not guess.
TEST(ZoekGrensTest, NotMonotoneInNIsNotSearched) {
  const Vraag niet[] = {
      // The normal curve at -0.5: F(-0.5) rises, then falls with n.
      {BN, false, true, 0, 0, 0, 0.3L, N, id_LT, LE, "0.05"},
      {PN, false, true, 0, 0, 0, 0.3L, N, id_GE, GE, "0.95"},
      // The Poisson upper sums end at n: for p near 1 they rise and fall.
      {PF, false, true, 0, 2, 0, 0.5L, N, id_GE, GE, "0.5"},
      {PF, false, true, 0, 0, 0, 0.1L, N, id_GE, GE, "0.5"},
  };
  for (const Vraag& v : niet) {
    const T_GrensAntwoord a = Grens(v).Zoek();
    EXPECT_EQ(a.Uitkomst, T_GrensUitkomst::NietMonotoon) << a.Tekst;
    EXPECT_NE(a.Tekst.find("niet zeker monotoon in n"), std::string::npos);
  }
  // Above p = 0.4 the Poisson upper sums are not proved monotone, though
  // at p = 0.5 they rise: the text says no more than that.
  EXPECT_EQ(Grens(niet[2]).Zoek().Tekst,
            "P(x >= k) met k = 2 is hier niet zeker monotoon in n, er is niet gezocht\n"
            "methode: Poisson verdeling, formule");
}

}  // namespace
