// The "Toetsen" window beside the form: the menu by keyboard, following the
// form, its three tabs, refused inputs, "Overnemen", and its files. The
// probabilities are checked against exact binomial sums made here.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdint>

#include "app/T_ToetsWindow.h"
#include "app/Zijvensters.h"
#include "core/T_MainWindow.h"
#include "gui/GrafiekWidget.h"
#include "gui/KrommeWidget.h"
#include "gui/ToetsMethodenWidget.h"
#include "gui/ToetsVenster.h"
#include "platform/MessageBox.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/SavedFiles.h"
#include "tests/app/ScreenshotChecks.h"
#include "verdeling/Inhoud.h"

namespace {

// C(n, i) exactly, for n up to 60.
std::uint64_t Binom(int n, int i) {
  std::uint64_t c = 1;
  for (int j = 1; j <= i; ++j) c = c * static_cast<std::uint64_t>(n - i + j) / j;
  return c;
}

// P(lo <= X <= hi) for X ~ Binomial(n, 1/2), exact: the sum of the
// coefficients over 2^n, both exact in Extended for n <= 60.
Extended HalfTail(int n, int lo, int hi) {
  std::uint64_t sum = 0;
  for (int i = lo; i <= hi; ++i) sum += Binom(n, i);
  return static_cast<Extended>(sum) / static_cast<Extended>(std::uint64_t{1} << n);
}

class ToetsWindowTest : public MainWindowTest {
 protected:
  T_ToetsWindow* Object() const {
    auto* main = dynamic_cast<T_MainWindow*>(G_Application.MainWindow);
    return main ? Zijvenster<T_ToetsWindow>(*main) : nullptr;
  }
  TToetsVenster* Venster() const {
    return Object() && Object()->HWindow ? dynamic_cast<TToetsVenster*>(Widget(Object()->HWindow))
                                         : nullptr;
  }
  // Alt+T, H: the window, active.
  TToetsVenster* OpenByKeyboard() {
    return OpenByKeys(Qt::Key_T, Qt::Key_H, [this] { return Venster(); });
  }
  const T_ToetsUitkomst& Uitkomst() const { return Object()->Getoetst()->uitkomst; }
  void Toetsen() { QTest::mouseClick(Venster()->ToetsKnop(), Qt::LeftButton); }
};

// One modeless window beside the form, with the tabs; the second choice
// brings the same one back; Escape closes only it.
TEST_F(ToetsWindowTest, MenuByKeyboardOpensOneModelessWindowThatEscapeCloses) {
  QPointer<TToetsVenster> venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  EXPECT_EQ(venster->windowTitle(), "Toetsen");
  EXPECT_EQ(ActiveModal(), nullptr);
  ASSERT_EQ(venster->Tabs()->count(), 4);
  EXPECT_EQ(venster->Tabs()->tabText(0), "To&ets");
  EXPECT_EQ(venster->Tabs()->tabText(1), "O&nderscheidend vermogen");
  EXPECT_EQ(venster->Tabs()->tabText(2), "&Methoden");
  EXPECT_EQ(venster->Tabs()->tabText(3), "&Uitwerking");
  EXPECT_EQ(venster->Alternatief(0)->text(), "H₁: p < p₀ (&linkszijdig)");
  EXPECT_EQ(venster->Alternatief(1)->text(), "H₁: p > p₀ (&rechtszijdig)");
  EXPECT_EQ(venster->Alternatief(2)->text(), "H₁: p ≠ p₀ (t&weezijdig)");

  Activate(Window);
  Bereken("10", "3", "0.5");
  EXPECT_EQ(OpenByKeyboard(), venster);

  QTest::keyClick(venster->focusWidget() ? venster->focusWidget() : venster.data(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return venster.isNull(); }));
  EXPECT_FALSE(Closed());
  EXPECT_TRUE(Window->isVisible());
}

// The textbook cases through "Bereken kans": the window takes n, k as the
// observed count and p as p0 from each successful computation, also one
// made while it was closed, and no failed one.
TEST_F(ToetsWindowTest, FollowsEverySuccessfulComputation) {
  Bereken("40", "26", "0.5");
  ASSERT_NE(OpenByKeyboard(), nullptr);
  ASSERT_TRUE(Object()->Getoetst());
  EXPECT_EQ(Uitkomst().onderH0.n, 40);
  EXPECT_EQ(Uitkomst().k, 26);
  EXPECT_EQ(Uitkomst().vraag.H1, T_Alternatief::Rechts);
  // P(X >= 26) = 0.04035 <= 0.05; P(X >= 25) is above it, so X >= 26.
  EXPECT_NEAR(static_cast<double>(Uitkomst().overschrijdingskans),
              static_cast<double>(HalfTail(40, 26, 40)), 1e-15);
  ASSERT_GT(HalfTail(40, 25, 40), 0.05L);
  EXPECT_TRUE(Uitkomst().verwerpen);
  ASSERT_NE(Venster()->Inhoud(), nullptr);
  EXPECT_TRUE(Venster()->Inhoud()->gearceerd.Leeg());
  EXPECT_EQ(Venster()->Inhoud()->gearceerdOok.lo, 26);
  EXPECT_EQ(Venster()->Inhoud()->gearceerdOok.hi, 40);
  EXPECT_EQ(Venster()->Inhoud()->gemarkeerd, 26);
  EXPECT_TRUE(Venster()->Antwoord()->text().contains("H₀ verwerpen"));

  // 4 of 6: 0.34375, not rejected; a refused form changes nothing.
  Activate(Window);
  Bereken("6", "4", "0.5");
  EXPECT_EQ(Uitkomst().overschrijdingskans, HalfTail(6, 4, 6));
  EXPECT_EQ(HalfTail(6, 4, 6), 0.34375L);
  EXPECT_FALSE(Uitkomst().verwerpen);
  EXPECT_TRUE(Venster()->Antwoord()->text().contains("H₀ niet verwerpen"));
  Type(id_n, "abc");
  OnModal([](QWidget* Box) { QTest::keyClick(Box, Qt::Key_Return); });
  QTest::mouseClick(Button(id_Bereken), Qt::LeftButton);
  EXPECT_EQ(Uitkomst().onderH0.n, 6);

  Venster()->close();
  ASSERT_EQ(Venster(), nullptr);
  Activate(Window);
  Bereken("40", "26", "0.5");
  ASSERT_NE(OpenByKeyboard(), nullptr);
  EXPECT_EQ(Uitkomst().onderH0.n, 40);
}

// "Toetsen" reads the form as "Bereken kans" does, with the window's own
// alternative: two-sided at 5 %, 2.5 % in each tail.
TEST_F(ToetsWindowTest, TwoSidedGivesBothTailsInRed) {
  Bereken("20", "5", "0.5");
  TToetsVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  QTest::mouseClick(venster->Alternatief(2), Qt::LeftButton);
  Toetsen();
  // P(X <= 5) = 0.0207 <= 0.025 < P(X <= 6); the right tail mirrors it.
  ASSERT_LE(HalfTail(20, 0, 5), 0.025L);
  ASSERT_GT(HalfTail(20, 0, 6), 0.025L);
  EXPECT_EQ(Uitkomst().gebied.links, 5);
  EXPECT_EQ(Uitkomst().gebied.rechts, 15);
  EXPECT_NEAR(static_cast<double>(Uitkomst().werkelijkeAlfa),
              static_cast<double>(2 * HalfTail(20, 0, 5)), 1e-15);
  const T_Inhoud& inhoud = *venster->Inhoud();
  EXPECT_EQ(inhoud.gearceerd.lo, 0);
  EXPECT_EQ(inhoud.gearceerd.hi, 5);
  EXPECT_EQ(inhoud.gearceerdOok.lo, 15);
  EXPECT_EQ(inhoud.gearceerdOok.hi, 20);
  EXPECT_TRUE(venster->Antwoord()->text().contains("X ≤ 5 of X ≥ 15"));
  QApplication::processEvents();
  SaveScreenshot(venster, QStringLiteral("toetsen-tweezijdig"));
  ASSERT_GE(inhoud.titel.size(), 3u);
  EXPECT_NE(inhoud.titel[1].find("α = 0.05000"), std::string::npos);
  EXPECT_NE(inhoud.titel[2].find("werkelijke kans op een fout van de eerste soort"),
            std::string::npos);
  // A form the reading refuses: its message, and the test stays.
  Type(id_p, "2");
  std::string shown;
  OnMessageBox([&](QMessageBox* Box) {
    shown = Box->text().toStdString();
    EXPECT_EQ(Box->windowTitle(), "fout");
    EXPECT_EQ(Box->window()->parentWidget(), venster);
    QTest::keyClick(Box, Qt::Key_Return);
  });
  Toetsen();
  EXPECT_EQ(shown, "p ongeldig");
  EXPECT_EQ(Uitkomst().onderH0.n, 20);
}

// A refused own input: the message, the focus back in its field with the
// text kept, and the test shown before stays.
TEST_F(ToetsWindowTest, RefusedInputKeepsItsTextAndGetsTheFocus) {
  Bereken("40", "26", "0.5");
  TToetsVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  struct Case {
    QLineEdit* Field;
    const char* Text;
    const char* P1;
    const char* Message;
    QLineEdit* Refused;
  };
  const Case cases[] = {
      {venster->Alfa(), "abc", "", "α ongeldig: α is geen getal", venster->Alfa()},
      {venster->Alfa(), "0", "", "α ongeldig: α moet groter dan 0 en kleiner dan 1 zijn",
       venster->Alfa()},
      {venster->Alfa(), "1", "", "α ongeldig: α moet groter dan 0 en kleiner dan 1 zijn",
       venster->Alfa()},
      {venster->P1(), "1.5", "", "p₁ ongeldig: p₁ moet tussen 0 en 1 liggen", venster->P1()},
      {venster->Vermogen(), "1.5", "0.7",
       "vermogen ongeldig: vermogen moet groter dan 0 en kleiner dan 1 zijn", venster->Vermogen()},
      {venster->Vermogen(), "x", "0.7", "vermogen ongeldig: vermogen is geen getal",
       venster->Vermogen()},
      // A wanted power needs the p1 it holds for.
      {venster->Vermogen(), "0.8", "", "p₁ ongeldig: een gewenst vermogen vraagt om p₁",
       venster->P1()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    TypeIn(venster->Alfa(), "0.05");
    TypeIn(venster->P1(), QString::fromUtf8(c.P1));
    TypeIn(venster->Vermogen(), "");
    TypeIn(c.Field, QString::fromUtf8(c.Text));
    std::string shown;
    OnMessageBox([&](QMessageBox* Box) {
      shown = Box->text().toStdString();
      EXPECT_EQ(Box->windowTitle(), "fout");
      QTest::keyClick(Box, Qt::Key_Return);
    });
    QTest::keyClick(c.Field, Qt::Key_Return);
    EXPECT_EQ(shown, c.Message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == c.Refused; }));
    EXPECT_EQ(c.Field->text(), QString::fromUtf8(c.Text));
    EXPECT_EQ(Uitkomst().vraag.alfa, 0.05L);
    EXPECT_FALSE(Uitkomst().vraag.p1);
  }
}

// A computation of the form while an own input is refused: no box, the
// answer says why and the old test goes, since it no longer belongs to the
// form. Closing the form closes the window too.
TEST_F(ToetsWindowTest, FollowingWithARefusedInputSaysWhyWithoutABox) {
  Bereken("40", "26", "0.5");
  QPointer<TToetsVenster> venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  TypeIn(venster->Alfa(), "abc");
  Activate(Window);
  {
    TMessageBoxCapture boxes;
    Bereken("20", "5", "0.5");
    EXPECT_TRUE(boxes.Shown.empty());
  }
  EXPECT_EQ(Text(id_kans), "0.01479");
  EXPECT_FALSE(Object()->Getoetst());
  EXPECT_EQ(venster->Antwoord()->text(), "α ongeldig: α is geen getal");
  EXPECT_EQ(venster->Inhoud(), nullptr);

  QTest::mouseClick(Button(id_Stop), Qt::LeftButton);
  ASSERT_TRUE(Closed());
  EXPECT_FALSE(venster && venster->isVisible());
  G_Application.Run();
  EXPECT_TRUE(venster.isNull());
}

// With p1 and a wanted power: the sample size, "Overnemen" writes it into
// the form and runs "Bereken kans"; the window follows. Without one it
// says so and leaves the form.
TEST_F(ToetsWindowTest, OvernemenWritesTheSampleSizeIntoTheForm) {
  Bereken("40", "26", "0.5");
  TToetsVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  QTest::mouseClick(venster->OvernemenKnop(), Qt::LeftButton);
  EXPECT_TRUE(venster->Antwoord()->text().contains(QString::fromUtf8(C_GeenSteekproefOvernemen)));
  EXPECT_EQ(Text(id_n), "40");

  TypeIn(venster->P1(), "0.7");
  TypeIn(venster->Vermogen(), "0.8");
  Toetsen();
  ASSERT_TRUE(Uitkomst().steekproef);
  const T_Steekproefgrootte s = *Uitkomst().steekproef;
  ASSERT_TRUE(s.gehaald);
  ASSERT_TRUE(s.blijft);
  EXPECT_LE(s.kleinsteN, s.blijftVanaf);
  EXPECT_TRUE(venster->Antwoord()->text().contains(
      QStringLiteral("blijft gehaald vanaf n = %1").arg(s.blijftVanaf)));
  ASSERT_TRUE(Uitkomst().vermogen);
  EXPECT_NEAR(static_cast<double>(*Uitkomst().beta), static_cast<double>(1 - *Uitkomst().vermogen),
              1e-18);

  // The button says which n it takes.
  EXPECT_EQ(venster->OvernemenKnop()->text(),
            QStringLiteral("&Overnemen: n = %1").arg(s.blijftVanaf));

  const QString before = Text(id_kans);
  QTest::mouseClick(venster->OvernemenKnop(), Qt::LeftButton);
  EXPECT_EQ(Text(id_n), QString::number(s.blijftVanaf));
  EXPECT_NE(Text(id_kans), before);
  EXPECT_EQ(Uitkomst().onderH0.n, s.blijftVanaf);
  ASSERT_TRUE(Uitkomst().vermogen);
  EXPECT_GE(*Uitkomst().vermogen, 0.8L);

  // A wanted power changed and not yet tested: the button names no n, and
  // "Overnemen" takes the sample size of the power typed, not the old one.
  TypeIn(venster->Vermogen(), "0.95");
  EXPECT_EQ(venster->OvernemenKnop()->text(), "&Overnemen");
  QTest::mouseClick(venster->OvernemenKnop(), Qt::LeftButton);
  ASSERT_TRUE(Uitkomst().vermogen);
  EXPECT_GE(*Uitkomst().vermogen, 0.95L);
  EXPECT_GT(Uitkomst().onderH0.n, s.blijftVanaf);
  EXPECT_EQ(Text(id_n), QString::number(Uitkomst().onderH0.n));
}

// α, p₁ and the power as people write them: a decimal comma, more
// decimals than the form's p field takes; the test uses the value read.
TEST_F(ToetsWindowTest, ReadsNumbersWithACommaAndManyDecimals) {
  Bereken("40", "26", "0.5");
  TToetsVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  const struct {
    const char *alfa, *p1;
    Extended wantAlfa, wantP1;
  } cases[] = {
      {"0,05", "0,7", 0.05L, 0.7L},
      {"0.0333333333333333", "0.723456789", 0.0333333333333333L, 0.723456789L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alfa);
    TypeIn(venster->Alfa(), QString::fromUtf8(c.alfa));
    TypeIn(venster->P1(), QString::fromUtf8(c.p1));
    Toetsen();
    EXPECT_EQ(venster->Alfa()->text(), QString::fromUtf8(c.alfa));
    EXPECT_EQ(Uitkomst().vraag.alfa, c.wantAlfa);
    ASSERT_TRUE(Uitkomst().vraag.p1);
    EXPECT_EQ(*Uitkomst().vraag.p1, c.wantP1);
  }
}

// The sample size holds for the method it was found with: where "Zoek
// methode" would choose another one at that n (n p > 10 there: Poisson's
// normal approximation), the form keeps the method and "Zoek methode" goes
// off.
TEST_F(ToetsWindowTest, OvernemenKeepsTheMethodTheSampleSizeWasFoundWith) {
  QTest::mouseClick(Button(id_Zoek), Qt::LeftButton);
  Bereken("40", "5", "0.05");
  ASSERT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
            std::vector<int>{id_BinomiaalFormule});
  TToetsVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  TypeIn(venster->P1(), "0.1");
  TypeIn(venster->Vermogen(), "0.9");
  Toetsen();
  ASSERT_TRUE(Uitkomst().steekproef && Uitkomst().steekproef->blijft);
  const Longint n = Uitkomst().steekproef->blijftVanaf;
  ASSERT_GT(n * 0.05, 10);
  QTest::mouseClick(venster->OvernemenKnop(), Qt::LeftButton);
  EXPECT_EQ(Text(id_n), QString::number(n));
  EXPECT_FALSE(Checked(id_Zoek));
  EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
            std::vector<int>{id_BinomiaalFormule});
  EXPECT_EQ(Uitkomst().onderH0.Meth, id_BinomiaalFormule);
  EXPECT_GE(*Uitkomst().vermogen, 0.9L);
}

// "Onderscheidend vermogen": the power against p through the actual
// significance at p0 and the power at p1, from 0 to 1; the sawtooth
// against n once a sample size is asked. "Methoden": all five methods.
TEST_F(ToetsWindowTest, PowerAndMethodTabs) {
  Bereken("40", "26", "0.5");
  TToetsVenster* venster = OpenByKeyboard();
  ASSERT_NE(venster, nullptr);
  TypeIn(venster->P1(), "0.7");
  Toetsen();
  ASSERT_EQ(venster->Krommen()->Grafieken().size(), 1u);
  const std::vector<T_Xy>& oc = venster->Krommen()->Grafieken()[0].krommen.at(0).punten;
  ASSERT_EQ(oc.size(), 501u);
  EXPECT_EQ(oc.front().y, 0);
  EXPECT_EQ(oc.back().y, 1);
  EXPECT_DOUBLE_EQ(oc[250].x, 0.5);
  EXPECT_NEAR(oc[250].y, static_cast<double>(HalfTail(40, 26, 40)), 1e-15);
  EXPECT_DOUBLE_EQ(oc[350].x, 0.7);
  EXPECT_NEAR(oc[350].y, static_cast<double>(*Uitkomst().vermogen), 1e-15);

  TypeIn(venster->Vermogen(), "0.8");
  Toetsen();
  ASSERT_EQ(venster->Krommen()->Grafieken().size(), 2u);
  const T_KrommeGrafiek& tegenN = venster->Krommen()->Grafieken()[1];
  ASSERT_FALSE(tegenN.krommen.at(0).punten.empty());
  EXPECT_TRUE(tegenN.krommen[0].trappen);
  EXPECT_GE(tegenN.xTot, static_cast<double>(Uitkomst().steekproef->blijftVanaf));

  QTableWidget* rooster = venster->Methoden();
  ASSERT_EQ(rooster->rowCount(), 5);
  EXPECT_TRUE(rooster->verticalHeaderItem(0)->text().startsWith("▶ "));
  EXPECT_EQ(rooster->item(0, 0)->text(), "X ≥ 26");
  EXPECT_EQ(rooster->item(0, 3)->text(), "H₀ verwerpen");
  // Independent drawing reads no N: no hypergeometric test.
  EXPECT_EQ(rooster->item(4, 0)->text(), "—");
  EXPECT_FALSE(venster->Toelichting()->text().isEmpty());
}

class ToetsFilesTest : public ToetsWindowTest, protected SavedFiles {
 protected:
  void SetUp() override {
    ToetsWindowTest::SetUp();
    Bereken("40", "26", "0.5");
    ASSERT_NE(OpenByKeyboard(), nullptr);
    TypeIn(Venster()->P1(), "0.7");
    TypeIn(Venster()->Vermogen(), "0.8");
    Toetsen();
  }
};

// Each tab's chart as PNG and SVG at its size on the screen, its data as
// CSV, no temporary file left.
TEST_F(ToetsFilesTest, SavesTheShownTabsChartAndData) {
  TToetsVenster* venster = Venster();
  venster->ShowTab(id_ToetsTabToets);
  ASSERT_TRUE(venster->SlaOp(Path("toets.png"), TSoortBestand::Png));
  EXPECT_EQ(QImage(Path("toets.png")).size(),
            venster->Grafiek()->size() * venster->Grafiek()->devicePixelRatioF());
  ASSERT_TRUE(venster->SlaOp(Path("toets.csv"), TSoortBestand::Csv));
  EXPECT_TRUE(Read("toets.csv").startsWith("i,P_is,P_tm,P_vanaf\n"));

  venster->ShowTab(id_ToetsTabVermogen);
  ASSERT_TRUE(venster->SlaOp(Path("vermogen.png"), TSoortBestand::Png));
  EXPECT_EQ(QImage(Path("vermogen.png")).size(),
            venster->Krommen()->size() * venster->Krommen()->devicePixelRatioF());
  ASSERT_TRUE(venster->SlaOp(Path("vermogen.svg"), TSoortBestand::Svg));
  QSvgRenderer svg(Path("vermogen.svg"));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), venster->Krommen()->size()));
  ASSERT_TRUE(venster->SlaOp(Path("vermogen.csv"), TSoortBestand::Csv));
  const QList<QByteArray> lines = Read("vermogen.csv").split('\n');
  EXPECT_EQ(lines[0], "kromme,x,y");
  EXPECT_EQ(lines[1], "\"onderscheidend vermogen\",0,0");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

// "Opslaan als…" proposes a name of the tab's chart; on the tab "Methoden"
// (Ctrl+S there too) it says that the tab is not saved, and saves nothing.
TEST_F(ToetsFilesTest, ProposesANameAndSaysTheMethodsTabIsNotSaved) {
  TToetsVenster* venster = Venster();
  venster->ShowTab(id_ToetsTabToets);
  EXPECT_EQ(venster->VoorgesteldeNaam(TSoortBestand::Png),
            "toets-binomiaal-formule-n40-k26-p0.5.png");
  venster->ShowTab(id_ToetsTabVermogen);
  EXPECT_EQ(venster->VoorgesteldeNaam(TSoortBestand::Svg),
            "vermogen-binomiaal-formule-n40-k26-p0.5.svg");

  venster->ShowTab(id_ToetsTabMethoden);
  QString said;
  OnMessageBox([&](QMessageBox* Box) {
    said = Box->text();
    QTest::keyClick(Box, Qt::Key_Return);
  });
  Activate(venster);
  venster->Tabs()->tabBar()->setFocus();
  // Through the window system, as a key pressed: shortcuts apply.
  QTest::keyClick(venster->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(said.contains("\"Methoden\" kan niet worden opgeslagen")) << said.toStdString();
  EXPECT_EQ(ActiveModal(), nullptr);
}

// A write that fails halfway (the file size limit) says why and leaves the
// old file as it was.
TEST_F(ToetsFilesTest, AFailedWriteLeavesTheOldFile) {
  ExpectFailedWriteKeepsOldFile(
      "toets.png", [&] { return Venster()->SlaOp(Path("toets.png"), TSoortBestand::Png); });
}

// Pictures of the three tabs for review and for the README (toetsen.png),
// at the window's own size with nothing cut off, read back: the critical
// region's bars red and the others grey; the power charts with p0, p1, the
// wanted power and the sample sizes where the test put them; every method
// in view.
TEST_F(ToetsFilesTest, SavesScreenshots) {
  TToetsVenster* venster = Venster();
  const QString scale = venster->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
  ShowAtWantedSize(venster);
  const T_ToetsUitkomst& u = Uitkomst();
  ASSERT_EQ(u.gebied.rechts, 26);

  venster->ShowTab(id_ToetsTabToets);
  QImage picture = Screenshot(venster, "toetsen-toets" + scale);
  ExpectBarColours(picture, venster, venster->Grafiek(), 20, 12, 28,
                   [&](int i) { return u.gebied.Verwerpt(i); });

  venster->ShowTab(id_ToetsTabVermogen);
  picture = Screenshot(venster, "toetsen-vermogen" + scale);
  const std::vector<T_KrommeGrafiek>& charts = venster->Krommen()->Grafieken();
  std::vector<TPlot> plots = Plots(picture, AreaOf(venster, venster->Krommen()));
  ASSERT_EQ(plots.size(), 2u);
  ASSERT_EQ(charts.size(), 2u);
  ASSERT_TRUE(u.vermogen && u.steekproef);
  const QRgb nul = qRgb(0x70, 0x70, 0x70), een = kIconRed, gewenst = qRgb(0x00, 0x70, 0x30);
  for (std::size_t c = 0; c < 2; ++c) {
    plots[c].xVan = charts[c].xVan;
    plots[c].xTot = charts[c].xTot;
  }
  const int reach = static_cast<int>(std::ceil(venster->devicePixelRatioF()));
  // Against p: p0 and p1, the wanted power, and the power at p1 marked
  // beside its line, on the curve.
  EXPECT_TRUE(VerticalLineAt(picture, plots[0], 0.5, nul, reach));
  EXPECT_TRUE(VerticalLineAt(picture, plots[0], 0.7, een, reach));
  EXPECT_TRUE(HorizontalLineAt(picture, plots[0], 0.8, gewenst, reach));
  const int column = plots[0].Column(0.7), row = plots[0].Row(static_cast<double>(*u.vermogen));
  EXPECT_TRUE(ColourNear(picture, column + 3 * reach, row, een, reach));
  EXPECT_FALSE(ColourNear(picture, column + 3 * reach, plots[0].Row(0.5), een, reach));
  EXPECT_TRUE(ColourNear(picture, column, row, kInk, 6 * reach, 0x40));
  // Against n: the smallest n and the n from which it holds.
  EXPECT_TRUE(
      VerticalLineAt(picture, plots[1], static_cast<double>(u.steekproef->kleinsteN), nul, reach));
  EXPECT_TRUE(VerticalLineAt(picture, plots[1], static_cast<double>(u.steekproef->blijftVanaf), een,
                             reach));
  EXPECT_TRUE(HorizontalLineAt(picture, plots[1], 0.8, gewenst, reach));

  venster->ShowTab(id_ToetsTabMethoden);
  Screenshot(venster, "toetsen-methoden" + scale);
  ExpectEveryRowInView(venster, venster->Methoden());

  venster->ShowTab(id_ToetsTabToets);
  Screenshot(venster, "toetsen" + scale);
}

}  // namespace
