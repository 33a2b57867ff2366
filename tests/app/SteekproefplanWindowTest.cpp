// The "Steekproefplan" window beside the form: the menu by keyboard, the
// form's values it starts from, both tabs, refused inputs, "Overnemen",
// "vergelijk met vorig plan" and its files. The probabilities are checked
// against binomial sums and closed forms worked out here.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>

#include "app/T_SteekproefplanWindow.h"
#include "app/Zijvensters.h"
#include "core/T_MainWindow.h"
#include "gui/KrommeWidget.h"
#include "gui/SteekproefplanVenster.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/SavedFiles.h"
#include "tests/app/ScreenshotChecks.h"

namespace {

// P(X <= c) for X ~ Binomial(n, p), term by term from (1 - p)^n.
long double BinomiaalTm(int n, int c, long double p) {
  long double term = std::pow(1 - p, static_cast<long double>(n));
  long double sum = term;
  for (int i = 1; i <= c; ++i) {
    term *= (n - i + 1) / static_cast<long double>(i) * p / (1 - p);
    sum += term;
  }
  return sum;
}

class SteekproefplanTest : public MainWindowTest {
 protected:
  void SetUp() override {
    RegisterSteekproefplanVenster();
    MainWindowTest::SetUp();
  }
  T_SteekproefplanWindow* Object() const {
    auto* main = dynamic_cast<T_MainWindow*>(G_Application.MainWindow);
    return main ? Zijvenster<T_SteekproefplanWindow>(*main) : nullptr;
  }
  TSteekproefplanVenster* Venster() const {
    return Object() && Object()->HWindow
               ? dynamic_cast<TSteekproefplanVenster*>(Widget(Object()->HWindow))
               : nullptr;
  }
  // Alt+K, S: the window, active.
  TSteekproefplanVenster* OpenByKeyboard() {
    return OpenByKeys(Qt::Key_K, Qt::Key_S, [this] { return Venster(); });
  }
  // The plan and the requirements typed, binomial.
  void Plan(const char* N, const char* n, const char* c, const char* AQL = "0.01",
            const char* Alfa = "0.05", const char* LTPD = "0.06", const char* Beta = "0.10") {
    TSteekproefplanVenster* v = Venster();
    TypeIn(v->N(), N);
    TypeIn(v->SteekproefN(), n);
    TypeIn(v->C(), c);
    TypeIn(v->AQL(), AQL);
    TypeIn(v->Alfa(), QString::fromUtf8(Alfa));
    TypeIn(v->LTPD(), LTPD);
    TypeIn(v->Beta(), Beta);
  }
  void Click(QAbstractButton* B) { QTest::mouseClick(B, Qt::LeftButton); }
  const T_Beoordeeld& Beoordeeld() const { return *Object()->Beoordeeld(); }
};

// One modeless window beside the form, starting from its n, N, k as c and
// method; the second choice brings the same one back; Escape closes only
// it, closing the form closes it too.
TEST_F(SteekproefplanTest, MenuByKeyboardOpensOneModelessWindowFromTheForm) {
  QTest::mouseClick(Button(id_onafh), Qt::LeftButton);
  Type(id_Npop, "1000");
  Bereken("50", "1", "0.02", {id_Hypergeometrisch});
  ASSERT_EQ(Text(id_kans).size(), 7);

  QPointer<TSteekproefplanVenster> venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  EXPECT_EQ(venster->windowTitle(), "Steekproefplan");
  EXPECT_EQ(ActiveModal(), nullptr);
  ASSERT_EQ(venster->Tabs()->count(), 2);
  EXPECT_EQ(venster->Tabs()->tabText(0), "Plan b&eoordelen");
  EXPECT_EQ(venster->Tabs()->tabText(1), "Plan on&twerpen");
  EXPECT_EQ(venster->N()->text(), "1000");
  EXPECT_EQ(venster->SteekproefN()->text(), "50");
  EXPECT_EQ(venster->C()->text(), "1");
  EXPECT_TRUE(venster->Model(1)->isChecked());
  EXPECT_EQ(venster->Model(0)->text(), "&binomiaal (type B: doorlopende stroom)");
  EXPECT_EQ(venster->Model(1)->text(), "&hypergeometrisch (type A: geïsoleerde partij van N)");
  EXPECT_TRUE(venster->Model(3)->text().contains("benadering"));
  EXPECT_TRUE(venster->Model(4)->text().contains("benadering"));

  Activate(Window);
  EXPECT_EQ(OpenByKeyboard(), venster);
  QTest::keyClick(venster->focusWidget() ? venster->focusWidget() : venster.data(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return venster.isNull(); }));
  EXPECT_FALSE(Closed());
  EXPECT_TRUE(Window->isVisible());

  Activate(Window);
  venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  // What was typed stays with the object while the window is closed.
  EXPECT_EQ(venster->SteekproefN()->text(), "50");
  QTest::mouseClick(Button(id_Stop), Qt::LeftButton);
  ASSERT_TRUE(Closed());
  G_Application.Run();
  EXPECT_TRUE(venster.isNull());
}

// n = 20, c = 0: Pa(p) = (1 - p)^20, so the inverse OC is 1 - A^(1/20) and
// the AOQ p (1 - p)^20 (N - n) / N peaks at p = 1/21.
TEST_F(SteekproefplanTest, JudgesAPlanWithItsRisksInverseOcAndAoql) {
  TSteekproefplanVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  Plan("1000", "20", "0", "0.05", "0.05", "0.10", "0.10");
  QTest::keyClick(venster->C(), Qt::Key_Return);
  ASSERT_TRUE(Object()->Beoordeeld());
  const T_Beoordeling& b = Beoordeeld().beoordeling;
  ASSERT_TRUE(b.risicos);
  EXPECT_NEAR(static_cast<double>(b.risicos->PaAQL), std::pow(0.95, 20), 1e-15);
  EXPECT_NEAR(static_cast<double>(b.risicos->consumentenrisico), std::pow(0.9, 20), 1e-15);
  const QString antwoord = venster->BeoordelingAntwoord()->text();
  EXPECT_TRUE(antwoord.contains("Pa(AQL = 0.05) = 0.35849")) << antwoord.toStdString();
  EXPECT_TRUE(antwoord.contains("producentenrisico 1 − Pa = 0.64151"));
  const struct {
    const T_KwaliteitBij& bij;
    double A;
  } inverses[] = {{b.p95, 0.95}, {b.p50, 0.50}, {b.p10, 0.10}};
  for (const auto& i : inverses) {
    ASSERT_TRUE(i.bij.gevonden);
    EXPECT_NEAR(static_cast<double>(i.bij.p), 1 - std::pow(i.A, 1.0 / 20), 1e-9) << i.A;
  }
  EXPECT_NEAR(static_cast<double>(b.aoql.p), 1.0 / 21, 1e-6);
  EXPECT_NEAR(static_cast<double>(b.aoql.AOQL), std::pow(20.0 / 21, 20) / 21 * 0.98, 1e-12);
  EXPECT_TRUE(antwoord.contains("AOQL = 0.0175"));

  // The three charts: OC from Pa = 1, the risks marked at the AQL and
  // LTPD; AOQ with its maximum; ATI from n up to N.
  const std::vector<T_KrommeGrafiek>& g = venster->Krommen()->Grafieken();
  ASSERT_EQ(g.size(), 3u);
  const std::vector<T_Xy>& oc = g[0].krommen.at(0).punten;
  ASSERT_EQ(oc.size(), std::size_t(C_PlanPunten));
  EXPECT_EQ(oc.front().x, 0);
  EXPECT_EQ(oc.front().y, 1);
  EXPECT_LT(oc.back().y, 0.01);
  ASSERT_EQ(g[0].markeringen.size(), 2u);
  EXPECT_DOUBLE_EQ(g[0].markeringen[0].punt.x, 0.05);
  EXPECT_NEAR(g[0].markeringen[1].punt.y, std::pow(0.9, 20), 1e-15);
  EXPECT_NE(g[1].lijnen.at(0).naam.find("AOQL"), std::string::npos);
  EXPECT_DOUBLE_EQ(g[2].krommen.at(0).punten.front().y, 20);
  EXPECT_NEAR(g[2].krommen[0].punten.back().y, 1000, 10);

  // Without requirements: no risks, the rest as before.
  Plan("1000", "20", "0", "", "", "", "");
  Click(venster->BeoordeelKnop());
  EXPECT_FALSE(Beoordeeld().beoordeling.risicos);
  EXPECT_FALSE(venster->BeoordelingAntwoord()->text().contains("producentenrisico"));
  EXPECT_TRUE(venster->Krommen()->Grafieken()[0].markeringen.empty());
  QApplication::processEvents();
  SaveScreenshot(venster, QStringLiteral("steekproefplan-zonder-eisen"));
}

// Each refused input: its message, the focus back in its field with the
// text kept, and the plan or design shown before stays.
TEST_F(SteekproefplanTest, RefusedInputKeepsItsTextAndGetsTheFocus) {
  TSteekproefplanVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  Plan("1000", "89", "2");
  Click(venster->BeoordeelKnop());
  ASSERT_TRUE(Object()->Beoordeeld());
  Click(venster->OntwerpKnop());
  ASSERT_TRUE(Object()->Ontworpen());
  struct Case {
    QLineEdit* Field;
    const char* Text;
    bool Ontwerp;
    const char* Message;
  };
  const Case cases[] = {
      {venster->N(), "abc", false, "N ongeldig: N is geen getal"},
      {venster->N(), "0", true, "N ongeldig: N moet een geheel getal tussen 1 en 99999 zijn"},
      {venster->SteekproefN(), "1001", false,
       "n ongeldig: n moet een geheel getal tussen 1 en 1000 zijn"},
      {venster->C(), "90", false, "c ongeldig: c moet een geheel getal tussen 0 en 89 zijn"},
      {venster->C(), "-1", false, "c ongeldig: c moet een geheel getal tussen 0 en 89 zijn"},
      {venster->C(), "2,5", false, "c ongeldig: c is geen geheel getal"},
      {venster->AQL(), "1.5", false, "AQL ongeldig: AQL moet groter dan 0 en kleiner dan 1 zijn"},
      {venster->AQL(), "x", true, "AQL ongeldig: AQL is geen getal"},
      {venster->Alfa(), "0", true, "α ongeldig: α moet groter dan 0 en kleiner dan 1 zijn"},
      {venster->LTPD(), "1", false, "LTPD ongeldig: LTPD moet groter dan 0 en kleiner dan 1 zijn"},
      {venster->Beta(), "0;1", true, "β ongeldig: β is geen getal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Ontwerp ? " ontwerp" : " beoordeel"));
    Plan("1000", "89", "2");
    venster->Tabs()->setCurrentWidget(c.Ontwerp ? venster->OntwerpTab() : venster->BeoordeelTab());
    TypeIn(c.Field, QString::fromUtf8(c.Text));
    std::string shown;
    OnMessageBox([&](QMessageBox* Box) {
      shown = Box->text().toStdString();
      EXPECT_EQ(Box->windowTitle(), "fout");
      EXPECT_EQ(Box->window()->parentWidget(), venster);
      QTest::keyClick(Box, Qt::Key_Return);
    });
    // Enter runs the action of the tab shown.
    QTest::keyClick(c.Field, Qt::Key_Return);
    EXPECT_EQ(shown, c.Message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == c.Field; }));
    EXPECT_EQ(c.Field->text(), QString::fromUtf8(c.Text));
    EXPECT_EQ(Beoordeeld().invoer.plan.n, 89);
    EXPECT_EQ(Object()->Ontworpen()->eisen.LTPD, 0.06L);
  }
}

// AQL 1 % with alpha 5 %, LTPD 6 % with beta 10 %: the nomogram's plan
// n = 89, c = 2 misses the producer's risk; the exact smallest plan is
// larger. "Overnemen" puts it into the judging tab and into the form,
// which computes P(x <= k) with it.
TEST_F(SteekproefplanTest, DesignsTheSmallestPlanAndOvernemenPutsItIntoTheForm) {
  Bereken("10", "3", "0.01");
  TSteekproefplanVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  Plan("5000", "89", "2");
  Click(venster->BeoordeelKnop());
  EXPECT_NEAR(static_cast<double>(Beoordeeld().beoordeling.risicos->PaAQL),
              static_cast<double>(BinomiaalTm(89, 2, 0.01L)), 1e-15);
  EXPECT_LT(BinomiaalTm(89, 2, 0.01L), 0.95L);

  Click(venster->OntwerpKnop());
  ASSERT_TRUE(Object()->Ontworpen());
  const T_Ontwerp& o = Object()->Ontworpen()->ontwerp;
  ASSERT_FALSE(o.geen);
  const int n = o.Plan.n, c = o.Plan.c;
  EXPECT_GT(n, 89);
  EXPECT_GE(BinomiaalTm(n, c, 0.01L), 0.95L);
  EXPECT_LE(BinomiaalTm(n, c, 0.06L), 0.10L);
  // No smaller n meets both: the smallest c that protects the producer
  // lets the consumer's risk above beta (a larger c only raises it).
  for (int m = 1; m < n; ++m) {
    int cm = 0;
    while (BinomiaalTm(m, cm, 0.01L) < 0.95L) ++cm;
    EXPECT_GT(BinomiaalTm(m, cm, 0.06L), 0.10L) << m;
  }
  if (c > 0) {
    EXPECT_LT(BinomiaalTm(n, c - 1, 0.01L), 0.95L);
  }
  const QString antwoord = venster->OntwerpAntwoord()->text();
  EXPECT_TRUE(antwoord.contains(QStringLiteral("n = %1, c = %2").arg(n).arg(c)));
  // Its OC chart, both risks marked where the design says.
  const std::vector<T_KrommeGrafiek>& oc = venster->OntwerpKromme()->Grafieken();
  ASSERT_EQ(oc.size(), 1u);
  EXPECT_EQ(oc[0].krommen.at(0).naam,
            QStringLiteral("plan n = %1, c = %2").arg(n).arg(c).toStdString());
  ASSERT_EQ(oc[0].markeringen.size(), 2u);
  EXPECT_EQ(oc[0].markeringen[0].punt.y, static_cast<double>(o.PaAQL));
  EXPECT_EQ(oc[0].markeringen[1].punt.y, static_cast<double>(o.PaLTPD));
  QApplication::processEvents();
  SaveScreenshot(venster, QStringLiteral("steekproefplan-ontwerp"));

  QTest::mouseClick(Button(id_Zoek), Qt::LeftButton);
  ASSERT_TRUE(Checked(id_Zoek));
  Click(venster->OvernemenKnop());
  EXPECT_EQ(venster->Tabs()->currentWidget(), venster->BeoordeelTab());
  EXPECT_EQ(venster->SteekproefN()->text(), QString::number(n));
  EXPECT_EQ(venster->C()->text(), QString::number(c));
  EXPECT_EQ(Beoordeeld().invoer.plan.n, n);
  EXPECT_EQ(Text(id_n), QString::number(n));
  EXPECT_EQ(Text(id_k), QString::number(c));
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_LE});
  EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
            std::vector<int>{id_BinomiaalFormule});
  // The form's p is the AQL: P is Pa(AQL), computed.
  EXPECT_EQ(Text(id_kans), QString::asprintf("%.5Lf", BinomiaalTm(n, c, 0.01L)));
}

// The isolated lot: n <= N and D = N p, so a small lot has a small plan,
// and one where both qualities give the same D has none, said in words;
// "Overnemen" then has nothing to take and leaves the form.
TEST_F(SteekproefplanTest, IsolatedLotDesignAndNoPlan) {
  TSteekproefplanVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  Click(venster->Model(1));
  // N = 20: AQL 0.05 gives D = 1, LTPD 0.30 gives D = 6.
  Plan("20", "5", "0", "0.05", "0.10", "0.30", "0.10");
  Click(venster->OntwerpKnop());
  const T_Ontwerp& o = Object()->Ontworpen()->ontwerp;
  ASSERT_FALSE(o.geen);
  EXPECT_EQ(o.DAQL, 1);
  EXPECT_EQ(o.DLTPD, 6);
  // With D = 1 and c = 0: Pa = (N - n) / N >= 0.9 needs n <= 2; with
  // D = 6, Pa = C(14, n) / C(20, n) <= 0.1 needs n >= 6. So c = 0 fails
  // and c = 1 (Pa(AQL) = 1) wants the smallest n with
  // P(X <= 1 | D = 6) <= 0.1: n = 10 gives 0.0704..., n = 9 0.1192...
  EXPECT_EQ(o.Plan.n, 10);
  EXPECT_EQ(o.Plan.c, 1);
  // P(X <= 1) at n = 10, N = 20, D = 6: (C(14,10) + 6 C(14,9)) / C(20,10).
  EXPECT_NEAR(static_cast<double>(o.PaLTPD), (1001.0 + 6 * 2002.0) / 184756.0, 1e-15);

  const struct {
    const char* N;
    const char* AQL;
    const char* LTPD;
  } none[] = {{"10", "0.01", "0.04"}, {"1000", "0.06", "0.01"}};
  for (const auto& c : none) {
    SCOPED_TRACE(c.N);
    Plan(c.N, "5", "0", c.AQL, "0.05", c.LTPD, "0.10");
    Click(venster->OntwerpKnop());
    ASSERT_TRUE(Object()->Ontworpen()->ontwerp.geen);
    EXPECT_TRUE(venster->OntwerpAntwoord()->text().contains("geen plan: "));
    EXPECT_TRUE(venster->OntwerpKromme()->Grafieken().empty());
    const QString n = Text(id_n);
    Click(venster->OvernemenKnop());
    EXPECT_TRUE(venster->OntwerpAntwoord()->text().contains(C_GeenPlanOvernemen));
    EXPECT_EQ(Text(id_n), n);
  }
}

// "vergelijk met vorig plan" keeps the plan judged now; the next plan's OC
// chart shows both, on one p axis; off lets the kept one go. Before any
// plan there is nothing to keep.
TEST_F(SteekproefplanTest, VergelijkMetVorigPlanShowsBothCurves) {
  TSteekproefplanVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  Click(venster->VergelijkKnop());
  EXPECT_FALSE(venster->VergelijkKnop()->isChecked());
  EXPECT_TRUE(venster->BeoordelingAntwoord()->text().contains(C_GeenPlanTeVergelijken));

  Plan("5000", "89", "2");
  Click(venster->BeoordeelKnop());
  Click(venster->VergelijkKnop());
  EXPECT_TRUE(venster->VergelijkKnop()->isChecked());
  TypeIn(venster->SteekproefN(), "50");
  TypeIn(venster->C(), "0");
  Click(venster->BeoordeelKnop());
  const std::vector<T_Kromme>& krommen = venster->Krommen()->Grafieken().at(0).krommen;
  ASSERT_EQ(krommen.size(), 2u);
  EXPECT_EQ(krommen[0].naam, "plan n = 50, c = 0");
  EXPECT_EQ(krommen[1].naam, "vorig plan n = 89, c = 2");
  ASSERT_EQ(krommen[0].punten.size(), krommen[1].punten.size());
  EXPECT_EQ(krommen[0].punten.back().x, krommen[1].punten.back().x);
  // The kept plan's curve at p: its own Pa.
  const T_Xy at = krommen[1].punten[100];
  EXPECT_NEAR(at.y, static_cast<double>(BinomiaalTm(89, 2, static_cast<long double>(at.x))), 1e-12);
  EXPECT_TRUE(venster->BeoordelingAntwoord()->text().contains("vorige plan n = 89, c = 2"));
  QApplication::processEvents();
  SaveScreenshot(venster, QStringLiteral("steekproefplan-vergelijk"));

  Click(venster->VergelijkKnop());
  EXPECT_FALSE(Object()->Vorig());
  Click(venster->BeoordeelKnop());
  EXPECT_EQ(venster->Krommen()->Grafieken().at(0).krommen.size(), 1u);
}

class SteekproefplanFilesTest : public SteekproefplanTest, protected SavedFiles {
 protected:
  void SetUp() override {
    SteekproefplanTest::SetUp();
    ASSERT_NE(OpenByKeyboard(), nullptr);
    Plan("5000", "132", "3");
    Click(Venster()->BeoordeelKnop());
    QApplication::processEvents();
  }
};

// The charts as PNG and SVG at their size on the screen, their points as
// CSV, no temporary file left.
TEST_F(SteekproefplanFilesTest, SavesTheChartsAndTheirPoints) {
  TSteekproefplanVenster* venster = Venster();
  EXPECT_EQ(venster->VoorgesteldeNaam(TSoortBestand::Png), "steekproefplan-n132-c3-N5000.png");
  venster->ShowTab(id_PlanTabOntwerpen);
  EXPECT_EQ(venster->VoorgesteldeNaam(TSoortBestand::Png), "") << "no plan designed yet";
  venster->ShowTab(id_PlanTabBeoordelen);
  TKrommeWidget* krommen = venster->Krommen();
  ASSERT_TRUE(venster->SlaOp(Path("plan.png"), TSoortBestand::Png));
  EXPECT_EQ(QImage(Path("plan.png")).size(), krommen->size() * krommen->devicePixelRatioF());
  ASSERT_TRUE(venster->SlaOp(Path("plan.svg"), TSoortBestand::Svg));
  QSvgRenderer svg(Path("plan.svg"));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), krommen->size()));
  ASSERT_TRUE(venster->SlaOp(Path("plan.csv"), TSoortBestand::Csv));
  const QList<QByteArray> lines = Read("plan.csv").split('\n');
  EXPECT_EQ(lines[0], "kromme,x,y");
  EXPECT_EQ(lines[1], "\"plan n = 132, c = 3\",0,1");
  // The design tab saves its own chart: nothing before a design.
  venster->Tabs()->setCurrentWidget(venster->OntwerpTab());
  QString why;
  OnMessageBox([&](QMessageBox* Box) {
    why = Box->informativeText();
    QTest::keyClick(Box, Qt::Key_Return);
  });
  EXPECT_FALSE(venster->SlaOp(Path("ontwerp.csv"), TSoortBestand::Csv));
  EXPECT_TRUE(why.contains("geen plan ontworpen"));
  Click(venster->OntwerpKnop());
  ASSERT_TRUE(venster->SlaOp(Path("ontwerp.csv"), TSoortBestand::Csv));
  EXPECT_TRUE(Read("ontwerp.csv").startsWith("kromme,x,y\n\"plan n = 110, c = 3\",0,1\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// A write that fails halfway (the file size limit) says why and leaves the
// old file as it was.
TEST_F(SteekproefplanFilesTest, AFailedWriteLeavesTheOldFile) {
  ExpectFailedWriteKeepsOldFile(
      "plan.png", [&] { return Venster()->SlaOp(Path("plan.png"), TSoortBestand::Png); });
}

// The OC curve of plan n, c at p, as a picture shows it: a pixel of the
// curve's colour near the point.
bool OcThrough(const QImage& Picture, const TPlot& Plot, int n, int c, double p, QRgb Colour,
               int Reach) {
  const double pa = static_cast<double>(BinomiaalTm(n, c, static_cast<long double>(p)));
  return ColourNear(Picture, Plot.Column(p), Plot.Row(pa), Colour, Reach, 0x10);
}

// Pictures of both tabs for review and for the README (steekproefplan.png):
// the nomogram's plan kept, the exact design taken over and judged beside
// it, at the window's own size with nothing cut off. Read back: the
// design's OC curve with the AQL and LTPD; then the OC curves of both
// plans, each its own, above the AOQ and ATI charts.
TEST_F(SteekproefplanFilesTest, SavesScreenshots) {
  TSteekproefplanVenster* venster = Venster();
  const QString scale = venster->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
  ShowAtWantedSize(venster);
  Plan("5000", "89", "2");
  Click(venster->BeoordeelKnop());
  Click(venster->VergelijkKnop());
  Click(venster->OntwerpKnop());
  QApplication::processEvents();
  const int reach = static_cast<int>(std::ceil(venster->devicePixelRatioF()));
  const QRgb nul = qRgb(0x70, 0x70, 0x70);
  QImage picture = Screenshot(venster, QStringLiteral("steekproefplan-ontwerpen") + scale);
  std::vector<TPlot> plots = Plots(picture, AreaOf(venster, venster->OntwerpKromme()));
  ASSERT_EQ(plots.size(), 1u);
  ASSERT_EQ(Object()->Ontworpen()->ontwerp.Plan.n, 110);
  ASSERT_EQ(Object()->Ontworpen()->ontwerp.Plan.c, 3);
  plots[0].xTot = venster->OntwerpKromme()->Grafieken().at(0).xTot;
  EXPECT_TRUE(VerticalLineAt(picture, plots[0], 0.01, nul, reach));
  EXPECT_TRUE(VerticalLineAt(picture, plots[0], 0.06, kIconRed, reach));
  for (double p : {0.02, 0.03, 0.045})
    EXPECT_TRUE(OcThrough(picture, plots[0], 110, 3, p, kInk, 2 * reach)) << p;

  Click(venster->OvernemenKnop());
  ASSERT_TRUE(Object()->Vorig());
  EXPECT_EQ(Beoordeeld().invoer.plan.n, 110);
  QApplication::processEvents();
  picture = Screenshot(venster, QStringLiteral("steekproefplan") + scale);
  plots = Plots(picture, AreaOf(venster, venster->Krommen()));
  ASSERT_EQ(plots.size(), 3u);
  plots[0].xTot = venster->Krommen()->Grafieken().at(0).xTot;
  // Where the two curves lie apart by a few pixels.
  for (double p : {0.015, 0.02, 0.025}) {
    EXPECT_TRUE(OcThrough(picture, plots[0], 110, 3, p, kInk, reach)) << p;
    EXPECT_TRUE(OcThrough(picture, plots[0], 89, 2, p, kBarGrey, reach)) << p;
  }
}

}  // namespace
