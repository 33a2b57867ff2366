// Random valid forms (fixed seeds) through "Bereken kans": every one is
// accepted, P is finite and shown in 7 characters, the form shows the
// record again, and an exact method gives a probability. For the exact
// binomial and hypergeometric methods the complementary relations, on the
// same texts, add up to 1. The forms are split into shards that run as
// separate tests, in parallel under ctest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/form/FormFixture.h"
#include "tests/property/ComputedForm.h"

namespace {

constexpr int kShards = 20;
constexpr long kDefaultForms = 1000000;

long FormCount() {
  const char* env = std::getenv("KVT_PROPERTY_FORMS");
  return env ? std::atol(env) : kDefaultForms;
}

// What is typed and clicked on one form.
struct Form {
  std::string n, Npop, k, p;
  T_Oper Oper;
  T_Meth Meth;
  bool OptOnafh, OptZoek;
};

std::string Describe(const Form& f) {
  return "n '" + f.n + "' N '" + f.Npop + "' k '" + f.k + "' p '" + f.p + "' oper " +
         std::to_string(f.Oper) + " meth " + std::to_string(f.Meth) + " onafh " +
         std::to_string(f.OptOnafh) + " zoek " + std::to_string(f.OptZoek);
}

// Valid forms, the sizes spread over every number of digits, and texts in
// the several spellings that the form accepts, at most as long as a field.
class FormGenerator {
 public:
  explicit FormGenerator(unsigned Seed) : rng_(Seed) {}

  Form Next() {
    Form f;
    const Longint n = Count(0, 99999);
    Longint k;
    const Extended p = Probability(f.p);
    switch (Pick(3)) {
      case 0: k = Uniform(0, n); break;
      case 1:
        k = std::min<Longint>(n, Longint(std::llround(Extended(n) * p)) + Uniform(-3, 3));
        break;
      default:
        k = Pick(2) ? std::min<Longint>(n, Uniform(0, 3)) : std::max<Longint>(0, n - Uniform(0, 3));
    }
    if (k < 0) k = 0;
    f.n = Spell(n);
    f.k = Spell(k);
    f.OptOnafh = Pick(2);
    f.OptZoek = Pick(2);
    f.Oper = T_Oper(id_LT + Pick(5));
    f.Meth = T_Meth(id_BinomiaalFormule + Pick(5));
    // N is read for dependent drawing or the hypergeometric method; else
    // any text passes.
    if (!f.OptOnafh || f.Meth == id_Hypergeometrisch)
      f.Npop = Spell(Pick(4) ? Count(n, 99999) : std::min<Longint>(99999, n + Uniform(0, 2)));
    else
      f.Npop = Pick(2) ? "" : "x?";
    return f;
  }

 private:
  int Pick(int Choices) { return std::uniform_int_distribution<int>(0, Choices - 1)(rng_); }
  Longint Uniform(Longint Lo, Longint Hi) {
    return std::uniform_int_distribution<Longint>(Lo, Hi)(rng_);
  }
  // A count in Lo..Hi with every number of digits about equally likely.
  Longint Count(Longint Lo, Longint Hi) {
    const Longint digits = Uniform(1, 5);
    Longint top = 9;
    for (int i = 1; i < digits; ++i) top = top * 10 + 9;
    return Uniform(Lo, std::max(Lo, std::min(Hi, top)));
  }
  // The text of a count: mostly plain, sometimes with blanks, a sign,
  // leading zeros or in hexadecimal, always within 5 characters.
  std::string Spell(Longint v) {
    std::string plain = std::to_string(v);
    std::string s;
    switch (Pick(8)) {
      case 0: s = " " + plain; break;
      case 1: s = "+" + plain; break;
      case 2: s = "0" + plain; break;
      case 3: {
        char hex[16];
        std::snprintf(hex, sizeof hex, Pick(2) ? "$%X" : "$%x", unsigned(v));
        s = hex;
        break;
      }
      default: s = plain;
    }
    return s.size() <= 5 ? s : plain;
  }
  // A p in 0..1 and its text (at most 7 characters).
  Extended Probability(std::string& Text) {
    char buf[32];
    switch (Pick(6)) {
      case 0: Text = Pick(2) ? "0" : "1"; break;
      case 1:
        std::snprintf(buf, sizeof buf, ".%06d", Uniform(0, 999999));
        Text = buf;
        break;
      case 2:
        std::snprintf(buf, sizeof buf, "%dE-%d", Uniform(1, 9), Uniform(1, 30));
        Text = buf;
        break;
      case 3:
        std::snprintf(buf, sizeof buf, "0.0%04d", Uniform(0, 9999));
        Text = buf;
        break;
      case 4:
        std::snprintf(buf, sizeof buf, "0.99%03d", Uniform(0, 999));
        Text = buf;
        break;
      default: std::snprintf(buf, sizeof buf, "0.%05d", Uniform(0, 99999)); Text = buf;
    }
    return *TextToReal(Text);
  }

  std::mt19937 rng_;
};

T_Oper Complement(T_Oper Oper) {
  switch (Oper) {
    case id_LE: return id_GT;
    case id_GT: return id_LE;
    case id_LT: return id_GE;
    case id_GE: return id_LT;
    default: return 0;
  }
}

class BerekenProperty : public FormFixture, public ::testing::WithParamInterface<int> {
 protected:
  void Enter(const Form& f) {
    ASSERT_TRUE(FillDlgBuf(Buf(), {f.n, f.Npop, f.k, f.p, f.Oper, f.Meth, f.OptOnafh, f.OptZoek}));
  }
  // Presses "Bereken kans"; the fault found, or an empty text.
  std::string Press(const Form& f) {
    Enter(f);
    boxes.clear();
    TMessage msg;
    w.IDBereken(msg);
    if (!boxes.empty()) return "rejected with '" + boxes[0].Text + "'";
    return ComputedFormFault(w);
  }
};

TEST_P(BerekenProperty, ValidFormsGiveProbabilities) {
  const long total = FormCount();
  const long count = total / kShards + (GetParam() < total % kShards ? 1 : 0);
  FormGenerator forms(20240517u + unsigned(GetParam()));
  int failures = 0;
  for (long i = 0; i < count && failures < 10; ++i) {
    const Form f = forms.Next();
    std::string fault = Press(f);
    const T_Meth used = w.Meth;
    const Extended kans = w.kans;
    const T_Oper other = Complement(f.Oper);
    if (fault.empty() && other && (used == id_BinomiaalFormule || used == id_Hypergeometrisch)) {
      Form g = f;
      g.Oper = other;
      g.Meth = used;
      g.OptZoek = false;
      fault = Press(g);
      if (fault.empty() && !(std::fabs(kans + w.kans - 1) <= 1e-12L))
        fault = "complementary relations give " + std::to_string(double(kans)) + " + " +
                std::to_string(double(w.kans));
    }
    if (!fault.empty()) {
      ++failures;
      char p[64];
      std::snprintf(p, sizeof p, "%.20Lg", kans);
      ADD_FAILURE() << fault << " (method used " << int(used) << ", P " << p << ") for "
                    << Describe(f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, BerekenProperty, ::testing::Range(0, kShards));

}  // namespace
