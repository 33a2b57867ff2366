// The progress dialog of a long search on the desktop: shown after 0.1 s
// over the window that computes, stopped by keyboard with the answer
// saying where, gone afterwards with the focus back where it was; not
// shown for a fast answer. The display is the platform's own, on a clock
// that runs 10 ms a reading, so a search of any speed takes long enough.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

#include "app/T_SteekproefplanWindow.h"
#include "app/T_ToetsWindow.h"
#include "app/Zijvensters.h"
#include "core/T_MainWindow.h"
#include "gui/KrommeWidget.h"
#include "gui/SteekproefplanVenster.h"
#include "gui/ToetsVenster.h"
#include "platform/qt/QtVoortgang.h"
#include "tests/app/MainWindowFixture.h"

namespace {

class TTestVoortgang : public TQtVoortgang {
 public:
  // A clock that runs 10 ms a reading; else the real one.
  bool Snel = true;
  // Called at the first update with the dialog shown.
  std::function<void(QDialog*)> BijStand;
  int Getoond = 0;

  double Nu() override { return Snel ? (tijd_ += 0.01) : TQtVoortgang::Nu(); }
  bool Toon(const char* Wat, double Deel) override {
    ++Getoond;
    wat_ = Wat;
    return TQtVoortgang::Toon(Wat, Deel);
  }
  bool Stand(double Deel) override {
    if (BijStand) std::exchange(BijStand, nullptr)(Dialoog());
    return TQtVoortgang::Stand(Deel);
  }
  std::string wat_;

 private:
  double tijd_ = 0;
};

class VoortgangTest : public MainWindowTest {
 protected:
  void SetUp() override {
    RegisterSteekproefplanVenster();
    MainWindowTest::SetUp();
    oud_ = ZetVoortgangWeergave(&weergave_);
  }
  void TearDown() override {
    ZetVoortgangWeergave(oud_);
    MainWindowTest::TearDown();
  }
  T_MainWindow& Main() const { return *dynamic_cast<T_MainWindow*>(G_Application.MainWindow); }
  TToetsVenster* Toetsen() const {
    auto* o = Zijvenster<T_ToetsWindow>(Main());
    return o && o->HWindow ? dynamic_cast<TToetsVenster*>(Widget(o->HWindow)) : nullptr;
  }
  TSteekproefplanVenster* Plan() const {
    auto* o = Zijvenster<T_SteekproefplanWindow>(Main());
    return o && o->HWindow ? dynamic_cast<TSteekproefplanVenster*>(Widget(o->HWindow)) : nullptr;
  }
  // What the dialog showed at its first update, and the key pressed there
  // on the widget with the focus.
  struct TGezien {
    QString wat, knop, focus;
    bool modaal = false;
    QWidget* onder = nullptr;
  };
  void DrukBijStand(Qt::Key Key, TGezien& Gezien, const QString& Naam) {
    weergave_.BijStand = [=, &Gezien](QDialog* d) {
      ASSERT_NE(d, nullptr);
      Gezien.modaal = QApplication::activeModalWidget() == d;
      Gezien.onder = d->parentWidget();
      Gezien.wat = d->findChild<QLabel*>()->text();
      Gezien.knop = d->findChild<QPushButton*>()->text();
      Gezien.focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
      EXPECT_NE(d->findChild<QProgressBar*>(), nullptr);
      SaveScreenshot(d, Naam);
      QTest::keyClick(QApplication::focusWidget(), Key);
    };
  }

  // Space on a button, as a user presses it by keyboard; gives the widget
  // with the focus before.
  QWidget* Druk(QPushButton* Knop) {
    Activate(Knop->window());
    Knop->setFocus();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(Knop, Qt::Key_Space);
    return focus;
  }

  // The slow test: the Poisson formula at n 10, k 5, p0 0.999, two-sided at
  // alpha 0.05, power 0.8 at p1 0.9993160696 (about 0.1 s natively); the
  // window open and active.
  TToetsVenster* LangzameToets() {
    Bereken("10", "5", "0.999", {id_PoissonFormule});
    OpenMenu(Qt::Key_T, Qt::Key_H);
    TToetsVenster* venster = Toetsen();
    if (!venster) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(venster));
    QTest::mouseClick(venster->Alternatief(2), Qt::LeftButton);
    TypeIn(venster->Alfa(), "0.05");
    TypeIn(venster->P1(), "0.9993160696");
    TypeIn(venster->Vermogen(), "0.8");
    return venster;
  }
  // Alt+Menu, then Item.
  void OpenMenu(Qt::Key Menu, Qt::Key Item) {
    QTest::keyClick(Window, Menu, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Item);
  }

  TTestVoortgang weergave_;
  T_VoortgangWeergave* oud_ = nullptr;
};

// The sample-size search of the Poisson formula, two-sided, with p1 close
// to p0 near 1: Escape stops it, the answer says where, the test itself
// stands, and the focus is back on "Toetsen".
TEST_F(VoortgangTest, EscapeStopsTheSampleSizeSearch) {
  TToetsVenster* venster = LangzameToets();
  ASSERT_NE(venster, nullptr);

  TGezien gezien;
  DrukBijStand(Qt::Key_Escape, gezien, "voortgang-toetsen");
  QWidget* focus = Druk(venster->ToetsKnop());

  EXPECT_EQ(weergave_.Getoond, 1);
  EXPECT_EQ(weergave_.wat_, "Steekproefgrootte zoeken");
  EXPECT_TRUE(gezien.modaal);
  // over the window that computes
  EXPECT_EQ(gezien.onder, focus->window());
  EXPECT_EQ(gezien.wat, "Steekproefgrootte zoeken …");
  EXPECT_EQ(gezien.knop, "&Stop");
  EXPECT_EQ(gezien.focus, "Stop");
  EXPECT_EQ(weergave_.Dialoog(), nullptr);
  EXPECT_EQ(ActiveModal(), nullptr);
  // back on the button pressed
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == venster->ToetsKnop(); }));

  const T_Steekproefgrootte& s =
      *Zijvenster<T_ToetsWindow>(Main())->Getoetst()->uitkomst.steekproef;
  ASSERT_TRUE(s.gestopt);
  EXPECT_EQ(s.gestopt->tot, 99999);
  EXPECT_GT(s.gestopt->bij, 1);
  EXPECT_LT(s.gestopt->bij, 99999);
  const QString antwoord = venster->Antwoord()->text();
  EXPECT_TRUE(
      antwoord.contains(QStringLiteral("zoeken gestopt bij n = %1 van 99999, tot daar niet gehaald")
                            .arg(s.gestopt->bij)))
      << antwoord.toStdString();
  EXPECT_FALSE(antwoord.contains("niet gehaald voor n tot en met")) << antwoord.toStdString();
  EXPECT_TRUE(antwoord.contains("Kritiek gebied")) << antwoord.toStdString();
  // The power against n only over the n searched.
  venster->ShowTab(id_ToetsTabVermogen);
  const std::vector<T_KrommeGrafiek>& grafieken = venster->Krommen()->Grafieken();
  ASSERT_EQ(grafieken.size(), 2u);
  EXPECT_EQ(grafieken[1].xTot, s.gestopt->bij);

  // Running it again without stopping gives the whole answer.
  weergave_.Snel = false;
  Druk(venster->ToetsKnop());
  EXPECT_FALSE(Zijvenster<T_ToetsWindow>(Main())->Getoetst()->uitkomst.steekproef->gestopt);
  EXPECT_FALSE(venster->Antwoord()->text().contains("gestopt"));
}

// "Bereken kans" on the form reruns the open window's slow test: the
// dialog comes over the form, Escape stops the test's search, and the form
// shows its own answer while the window says where its search stopped.
TEST_F(VoortgangTest, BerekenKansStopsTheFollowingTestsSearch) {
  TToetsVenster* venster = LangzameToets();
  ASSERT_NE(venster, nullptr);
  weergave_.Snel = false;
  Druk(venster->ToetsKnop());
  ASSERT_FALSE(Zijvenster<T_ToetsWindow>(Main())->Getoetst()->uitkomst.steekproef->gestopt);

  weergave_.Snel = true;
  weergave_.Getoond = 0;
  TGezien gezien;
  DrukBijStand(Qt::Key_Escape, gezien, "voortgang-bereken");
  Type(id_k, "6");
  QWidget* focus = Druk(qobject_cast<QPushButton*>(Button(id_Bereken)));
  EXPECT_EQ(weergave_.Getoond, 1);
  EXPECT_EQ(gezien.onder, focus->window());
  EXPECT_EQ(weergave_.Dialoog(), nullptr);
  EXPECT_FALSE(Text(id_kans).isEmpty());
  const T_Getoetst& t = *Zijvenster<T_ToetsWindow>(Main())->Getoetst();
  EXPECT_EQ(t.uitkomst.k, 6);
  ASSERT_TRUE(t.uitkomst.steekproef->gestopt);
  const QString antwoord = venster->Antwoord()->text();
  EXPECT_TRUE(antwoord.contains("zoeken gestopt bij n = ")) << antwoord.toStdString();
  EXPECT_FALSE(antwoord.contains("verouderd")) << antwoord.toStdString();
}

// The design of a plan under the Poisson formula with a tiny producer's
// risk: "Stop" by Space stops it; the answer says where, not "geen plan".
TEST_F(VoortgangTest, StopEndsThePlanDesign) {
  Bereken("10", "3", "0.5", {id_PoissonFormule});
  OpenMenu(Qt::Key_K, Qt::Key_S);
  TSteekproefplanVenster* venster = Plan();
  ASSERT_NE(venster, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(venster));
  venster->Tabs()->setCurrentWidget(venster->OntwerpTab());
  ASSERT_TRUE(venster->Model(2)->isChecked());
  TypeIn(venster->N(), "99999");
  TypeIn(venster->AQL(), "0.98");
  TypeIn(venster->Alfa(), "1e-10");
  TypeIn(venster->LTPD(), "0.99775");
  TypeIn(venster->Beta(), "0.7");

  TGezien gezien;
  DrukBijStand(Qt::Key_Space, gezien, "voortgang-plan");
  Druk(venster->OntwerpKnop());

  EXPECT_EQ(weergave_.Getoond, 1);
  EXPECT_EQ(gezien.wat, "Steekproefplan ontwerpen …");
  EXPECT_EQ(gezien.focus, "Stop");
  EXPECT_EQ(weergave_.Dialoog(), nullptr);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return QApplication::focusWidget() == venster->OntwerpKnop(); }));
  const T_Ontwerp& o = Zijvenster<T_SteekproefplanWindow>(Main())->Ontworpen()->ontwerp;
  ASSERT_TRUE(o.geen);
  EXPECT_EQ(*o.geen, T_GeenPlan::Gestopt);
  const QString antwoord = venster->OntwerpAntwoord()->text();
  EXPECT_TRUE(antwoord.contains(
      QStringLiteral("Zoeken gestopt bij n = %1 van 99999: tot daar haalt geen n beide risico's")
          .arg(o.gestopt.bij)))
      << antwoord.toStdString();
  EXPECT_FALSE(antwoord.contains("geen plan")) << antwoord.toStdString();
}

// A sample size found at once, on the real clock: no dialog, and the
// focus stays.
TEST_F(VoortgangTest, FastAnswerShowsNoDialog) {
  weergave_.Snel = false;
  Bereken("10", "3", "0.5");
  OpenMenu(Qt::Key_T, Qt::Key_H);
  TToetsVenster* venster = Toetsen();
  ASSERT_NE(venster, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(venster));
  TypeIn(venster->P1(), "0.7");
  TypeIn(venster->Vermogen(), "0.8");
  QWidget* focus = Druk(venster->ToetsKnop());
  EXPECT_EQ(weergave_.Getoond, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == focus; }));
  EXPECT_TRUE(venster->Antwoord()->text().contains("kleinste n = "));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
