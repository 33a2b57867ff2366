#include <cstring>
#include <random>

#include "form/LeesFormulier.h"
#include "form/NumberText.h"
#include "tests/form/FormFixture.h"

namespace {

using DlgImportTest = FormFixture;

TEST_F(DlgImportTest, StartValues) {
  EXPECT_EQ(FieldText(Buf().Str_n), "0");
  EXPECT_EQ(FieldText(Buf().Str_Npop), "0");
  EXPECT_EQ(FieldText(Buf().Str_k), "0");
  EXPECT_EQ(FieldText(Buf().Str_p), "0.00000");
  EXPECT_EQ(FieldText(Buf().Str_kans), "0.00000");
  for (int i = id_LT; i <= id_GT; ++i) EXPECT_EQ(Buf().Opt_Oper[i], i == id_EQ ? 1 : 0) << i;
  EXPECT_EQ(Buf().Opt_Onafh, 1);
  EXPECT_EQ(Buf().Opt_Zoek, 0);
  for (int i = id_BinomiaalFormule; i <= id_Hypergeometrisch; ++i)
    EXPECT_EQ(Buf().Opt_Meth[i], i == id_BinomiaalFormule ? 1 : 0) << i;
}

TEST_F(DlgImportTest, KansTexts) {
  const struct {
    Extended kans;
    const char* text;
  } cases[] = {{-1e-12L, "-0.0000"}, {1.0L, "1.00000"}, {0.999996L, "1.00000"}};
  for (const auto& c : cases) {
    w.kans = c.kans;
    w.DlgImport();
    EXPECT_EQ(FieldText(Buf().Str_kans), c.text);
  }
}

// What is typed, what DlgExport must say about it, in the order n, k, p, N.
struct ValidationCase {
  const char *n, *Npop, *k, *p;
  bool onafh, zoek;
  T_Meth meth;
  const char* message;  // nullptr: valid
};

constexpr T_Meth BF = id_BinomiaalFormule;
constexpr T_Meth HG = id_Hypergeometrisch;

const ValidationCase kValidation[] = {
    {"", "0", "0", "0", true, false, BF, "n ongeldig"},
    {"abc", "0", "xyz", "0", true, false, BF, "n ongeldig"},
    {"abc", "x", "xyz", "q", false, false, BF, "n ongeldig"},
    {"99999", "0", "0", "0", true, false, BF, nullptr},
    {"-1", "0", "0", "0", true, false, BF, "n ongeldig"},
    {"0", "0", "0", "0", true, false, BF, nullptr},
    {"0", "0", "1", "0", true, false, BF, "k ongeldig"},
    {"12", "0", "12", "0", true, false, BF, nullptr},
    {"12", "0", "13", "0", true, false, BF, "k ongeldig"},
    {"12", "0", "-1", "0", true, false, BF, "k ongeldig"},
    {"12", "0", "1", "x", true, false, BF, "p ongeldig"},
    {"1", "0", "0", "1", true, false, BF, nullptr},
    {"1", "0", "0", "1.00001", true, false, BF, "p ongeldig"},
    {"1", "0", "0", "-0.1", true, false, BF, "p ongeldig"},
    {"1", "0", "0", "0,5", true, false, BF, "p ongeldig"},
    {"1", "0", "0", ".5", true, false, BF, nullptr},
    {"1", "0", "0", "0E4998", true, false, BF, nullptr},
    {"1", "0", "0", "1E4998", true, false, BF, "p ongeldig"},
    // N is looked at only for dependent drawing or the hypergeometric method.
    {"10", "xyz", "0", "0.5", true, false, BF, nullptr},
    {"10", "", "0", "0.5", true, true, BF, nullptr},
    {"10", "xyz", "0", "0.5", true, false, HG, "N ongeldig"},
    {"10", "xyz", "0", "0.5", true, true, HG, "N ongeldig"},
    {"10", "", "0", "0.5", false, false, BF, "N ongeldig"},
    {"10", "10", "0", "0.5", false, false, BF, nullptr},
    {"10", "9", "0", "0.5", false, false, BF, "N ongeldig"},
    {"10", "10", "0", "0.5", true, true, HG, nullptr},
    {"10", "9", "0", "0.5", true, false, HG, "N ongeldig"},
    {"10", "$7FFF", "0", "0.5", false, false, BF, nullptr},
    // The first bad field only.
    {"10", "9", "11", "2", false, false, BF, "k ongeldig"},
    {"10", "9", "10", "2", false, false, BF, "p ongeldig"},
};

using DlgExportTest = FormFixture;

TEST_F(DlgExportTest, RangesOrderAndSingleMessage) {
  for (const ValidationCase& c : kValidation) {
    SCOPED_TRACE(std::string("n '") + c.n + "' N '" + c.Npop + "' k '" + c.k + "' p '" + c.p + "'");
    boxes.clear();
    Type(c.n, c.Npop, c.k, c.p);
    Buf().Opt_Onafh = c.onafh;
    Buf().Opt_Zoek = c.zoek;
    Buf().Opt_Meth.Select(c.meth);
    EXPECT_EQ(w.DlgExport(), c.message == nullptr);
    if (c.message == nullptr) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].Text, c.message);
      EXPECT_EQ(boxes[0].Caption, "fout");
      EXPECT_EQ(boxes[0].Flags, mb_IconExclamation);
      EXPECT_EQ(boxes[0].Owner, w.HWindow);
    }
  }
}

TEST_F(DlgExportTest, FieldsBeforeTheBadOneAreTakenOver) {
  w.p = 0.25L;
  w.kans = 0.75L;
  Type("12", "0", "13", "0.5");
  Buf().Opt_Zoek = bf_Checked;
  Buf().Opt_Onafh = bf_Unchecked;
  Buf().Opt_Oper.Select(id_GT);
  Buf().Opt_Meth.Select(id_PoissonFormule);
  const T_MainDlgBuf before = Buf();

  EXPECT_FALSE(w.DlgExport());
  EXPECT_EQ(w.n, 12);
  EXPECT_EQ(w.k, 0);
  EXPECT_EQ(w.p, 0.25L);
  EXPECT_EQ(w.kans, 0.75L);
  EXPECT_EQ(w.Npop, 0);
  // Options and selections are taken over before any number.
  EXPECT_TRUE(w.OptZoek);
  EXPECT_FALSE(w.OptOnafh);
  EXPECT_EQ(w.Oper, id_GT);
  EXPECT_EQ(w.Meth, id_PoissonFormule);
  EXPECT_EQ(std::memcmp(&before, &Buf(), sizeof before), 0);
}

TEST_F(DlgExportTest, NpopKeepsItsValueWhenNotRead) {
  w.Npop = 777;
  Type("10", "xyz", "0", "0.5");
  EXPECT_TRUE(w.DlgExport());
  EXPECT_EQ(w.Npop, 777);
  w.DlgImport();
  EXPECT_EQ(FieldText(Buf().Str_Npop), "777");
}

TEST_F(DlgExportTest, CheckWords) {
  // Only 1 counts as checked; with several relations checked the highest
  // code wins, with none the record keeps its own.
  Buf().Opt_Onafh = 2;
  Buf().Opt_Zoek = 0xFFFF;
  for (int i = id_LT; i <= id_GT; ++i) Buf().Opt_Oper[i] = 0;
  Buf().Opt_Oper[id_LT] = 1;
  Buf().Opt_Oper[id_GE] = 1;
  for (int i = id_BinomiaalFormule; i <= id_Hypergeometrisch; ++i) Buf().Opt_Meth[i] = 2;
  Type("1", "1", "0", "0");
  w.Meth = id_PoissonNormaal;
  EXPECT_TRUE(w.DlgExport());
  EXPECT_FALSE(w.OptOnafh);
  EXPECT_FALSE(w.OptZoek);
  EXPECT_EQ(w.Oper, id_GE);
  EXPECT_EQ(w.Meth, id_PoissonNormaal);
}

TEST_F(DlgExportTest, TextFieldWithoutNullEndsAtTheField) {
  // Str_p full to its last byte; Str_kans after it holds more digits.
  Type("1", "0", "0", "");
  std::memcpy(Buf().Str_p, "0.123456", 8);
  std::memcpy(Buf().Str_kans, "7777777", 8);
  EXPECT_TRUE(w.DlgExport());
  EXPECT_EQ(w.p, 0.123456L);
}

// Any 58 bytes: no crash, at most one message, and what is accepted lies in
// range and shows without NAN or INF.
TEST_F(DlgExportTest, ArbitraryBuffers) {
  std::mt19937 rng(58);
  const char alphabet[] = "0123456789$+-.eE aF,\t";
  for (int round = 0; round < 3000; ++round) {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&Buf());
    for (std::size_t i = 0; i < sizeof(T_MainDlgBuf); ++i)
      bytes[i] = round % 3 == 0
                     ? static_cast<unsigned char>(rng())
                     : static_cast<unsigned char>(alphabet[rng() % (sizeof alphabet - 1)]);
    if (round % 2 == 0) {
      // Check words of 0 and 1, so that more rounds get as far as N.
      for (std::size_t i = 34; i < sizeof(T_MainDlgBuf); i += 2) {
        bytes[i] = static_cast<unsigned char>(rng() % 2);
        bytes[i + 1] = 0;
      }
    }
    boxes.clear();
    const bool ok = w.DlgExport();
    ASSERT_EQ(boxes.size(), ok ? 0u : 1u);
    ASSERT_GE(w.Oper, id_LT);
    ASSERT_LE(w.Oper, id_GT);
    ASSERT_GE(w.Meth, id_BinomiaalFormule);
    ASSERT_LE(w.Meth, id_Hypergeometrisch);
    if (!ok) continue;
    // The form's own limits, written out: a change to the limits must show here.
    ASSERT_TRUE(w.n >= 0 && w.n <= 99999 && w.k >= 0 && w.k <= w.n);
    ASSERT_TRUE(w.p >= 0.0L && w.p <= 1.0L);
    w.DlgImport();
    const std::string_view shown = FieldText(Buf().Str_p);
    ASSERT_EQ(shown.size(), 7u);
    ASSERT_EQ(shown.find_first_of("IN"), std::string_view::npos) << shown;
  }
}

// The reader itself: the same first message with the field it belongs to,
// and no box.
TEST_F(DlgExportTest, LeesFormulierNamesTheBadFieldAndShowsNothing) {
  const struct {
    const char* message;
    int veld;
  } velden[] = {
      {"n ongeldig", id_n}, {"k ongeldig", id_k}, {"p ongeldig", id_p}, {"N ongeldig", id_Npop}};
  for (const ValidationCase& c : kValidation) {
    SCOPED_TRACE(std::string("n '") + c.n + "' N '" + c.Npop + "' k '" + c.k + "' p '" + c.p + "'");
    Type(c.n, c.Npop, c.k, c.p);
    Buf().Opt_Onafh = c.onafh;
    Buf().Opt_Zoek = c.zoek;
    Buf().Opt_Meth.Select(c.meth);
    const T_Gelezen g = LeesFormulier(Buf(), BerekeningVan(w));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g.Geldig(), c.message == nullptr);
    if (c.message == nullptr) {
      EXPECT_EQ(g.Veld, 0);
      continue;
    }
    EXPECT_STREQ(g.Melding, c.message);
    for (const auto& v : velden)
      if (std::string(v.message) == c.message) {
        EXPECT_EQ(g.Veld, v.veld);
      }
  }
}

// N is read on the form's state: the selected method, whatever "Zoek
// methode" then takes; also a reading that fails before N says so.
TEST_F(DlgExportTest, NGelezenFollowsTheSelectedMethod) {
  const struct {
    bool onafh, zoek;
    T_Meth meth;
    const char* n;
    bool nGelezen;
  } cases[] = {
      {true, false, BF, "20", false},
      {true, true, BF, "20", false},
      {true, true, HG, "20", true},
      {true, false, HG, "20", true},
      {false, false, BF, "20", true},
      {false, true, HG, "x", true},
      {true, true, id_PoissonNormaal, "x", false},
  };
  for (const auto& c : cases) {
    Type(c.n, "100", "5", "0.3");
    Buf().Opt_Onafh = SetCheck(c.onafh);
    Buf().Opt_Zoek = SetCheck(c.zoek);
    Buf().Opt_Meth.Select(c.meth);
    const T_Gelezen g = LeesFormulier(Buf(), BerekeningVan(w));
    EXPECT_EQ(g.Record.NGelezen, c.nGelezen) << c.onafh << c.zoek << int(c.meth) << c.n;
    w.DlgExport();
    EXPECT_EQ(w.NGelezen, c.nGelezen) << c.onafh << c.zoek << int(c.meth) << c.n;
  }
}

}  // namespace
