// "Grens zoeken" through the real widgets: opened from the menu by mouse
// and by keyboard, an answer, "Overnemen", the messages.
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

#include "core/T_MainWindow.h"
#include "platform/qt/QtHandles.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// The controls of the open dialog.
struct GrensDialoog {
  QWidget* dialog;
  QWidget* Item(int Id) const { return DlgItem(ToHandle(dialog), Id); }
  QAbstractButton* Button(int Id) const { return qobject_cast<QAbstractButton*>(Item(Id)); }
  QLineEdit* Alfa() const { return qobject_cast<QLineEdit*>(Item(id_Alfa)); }
  QString Label(int Id) const { return qobject_cast<QLabel*>(Item(Id))->text(); }
  // The answer as read, its non-breaking spaces as blanks.
  QString Antwoord() const { return Label(id_Antwoord).replace(QChar(0xA0), ' '); }
  void Click(int Id) const { QTest::mouseClick(Button(Id), Qt::LeftButton); }
  void TypAlfa(const QString& Text) const {
    Alfa()->setFocus();
    Alfa()->selectAll();
    QTest::keyClick(Alfa(), Qt::Key_Delete);
    QTest::keyClicks(Alfa(), Text);
  }
};

class GrensTest : public MainWindowTest {
 protected:
  // Opens the dialog by the menu and runs Action inside it; the dialog is
  // closed afterwards unless Action closed it.
  void Open(bool Keyboard, const std::function<void(const GrensDialoog&)>& Action) {
    bool opened = false;
    OnModal([&](QWidget* dialog) {
      opened = true;
      Action(GrensDialoog{dialog});
      if (ActiveModal() == dialog) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QMenuBar* bar = Window->findChild<QMenuBar*>();
    QAction* verdeling = nullptr;
    for (QAction* top : bar->actions())
      if (top->text() == "&Verdeling") verdeling = top;
    ASSERT_NE(verdeling, nullptr);
    QMenu* menu = verdeling->menu();
    QAction* item = nullptr;
    for (QAction* action : menu->actions())
      if (action->text() == "Grens &zoeken…") item = action;
    ASSERT_NE(item, nullptr);
    if (Keyboard) {
      QTest::keyClick(Window, Qt::Key_V, Qt::AltModifier);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
      QTest::keyClick(menu, Qt::Key_Z);
    } else {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(verdeling).center());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(ActiveModal(), nullptr);
  }
  const T_MainWindow& Record() const {
    return *static_cast<T_MainWindow*>(G_Application.MainWindow);
  }
};

class OpenTest : public GrensTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OpenTest, ModalWithTheFormsFontAndSelection) {
  QTest::mouseClick(Button(id_GE), Qt::LeftButton);
  Open(GetParam(), [&](const GrensDialoog& d) {
    EXPECT_EQ(d.dialog->windowTitle(), "Grens zoeken");
    EXPECT_EQ(d.dialog->parentWidget(), Window);
    EXPECT_EQ(d.dialog->font(), Window->font());
    EXPECT_TRUE(d.Button(id_OnbekendK)->isChecked());
    EXPECT_TRUE(d.Button(id_KleinerGelijk)->isChecked());
    EXPECT_EQ(d.Button(id_KleinerGelijk)->text(), "P ≤ α  (&onder)");
    EXPECT_EQ(d.Button(id_GroterGelijk)->text(), "P ≥ α  (&boven)");
    // The form's labels, with the relation in words.
    const char* const woorden[] = {"k&leiner", "&hoogstens", "&gelijk", "&minstens", "g&roter"};
    for (int id = id_LT; id <= id_GT; ++id) {
      EXPECT_EQ(d.Button(id)->text(), Button(id)->text() + "  " + woorden[id - id_LT]);
      EXPECT_EQ(d.Button(id)->isChecked(), id == id_GE);
    }
    EXPECT_EQ(d.Alfa()->text(), "0.05");
    EXPECT_EQ(d.Alfa()->maxLength(), 7);
    EXPECT_EQ(d.Button(id_Cancel)->text(), "&Sluiten");
    d.Click(id_Cancel);
  });
}

INSTANTIATE_TEST_SUITE_P(MuisEnToetsenbord, OpenTest, ::testing::Values(false, true),
                         [](const auto& Info) { return Info.param ? "Toetsenbord" : "Muis"; });

// Every button and option has a mnemonic of its own, and Alt with it
// presses it: Alt+N picks n as the unknown, Alt+Z searches.
TEST_F(GrensTest, ButtonsAndOptionsHaveUniqueMnemonics) {
  Type(id_n, "20");
  Type(id_p, "0.5");
  Open(false, [&](const GrensDialoog& d) {
    QSet<QChar> keys;
    const QList<QAbstractButton*> buttons = d.dialog->findChildren<QAbstractButton*>();
    EXPECT_EQ(buttons.size(), 12);
    for (QAbstractButton* b : buttons) {
      const QString text = b->text();
      const qsizetype amp = text.indexOf('&');
      ASSERT_GE(amp, 0) << text.toStdString();
      ASSERT_LT(amp + 1, text.size());
      const QChar key = text.at(amp + 1).toLower();
      EXPECT_TRUE(key.isLetter()) << text.toStdString();
      EXPECT_FALSE(keys.contains(key)) << text.toStdString();
      keys.insert(key);
    }
    Activate(d.dialog);
    // A mnemonic presses its button as a click does, a moment later.
    QTest::keyClick(d.dialog, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(d.Button(id_GE)->isChecked());
    QTest::keyClick(d.dialog, Qt::Key_Z, Qt::AltModifier);
    QTRY_VERIFY(!d.Antwoord().isEmpty());
    EXPECT_TRUE(d.Antwoord().startsWith("k = 15: P(x >= 15)")) << d.Antwoord().toStdString();
  });
}

// Beside the form: none of the fields it reads is covered. Above the
// answer the values it used; the expressions of the answer do not break.
TEST_F(GrensTest, BesideTheFormWithTheValuesItUsesAndUnbrokenExpressions) {
  Type(id_n, "20");
  Type(id_p, "0.5");
  QTest::mouseClick(Button(id_GE), Qt::LeftButton);
  Open(false, [&](const GrensDialoog& d) {
    const QRect dialog = d.dialog->frameGeometry();
    for (int id : {id_n, id_Npop, id_k, id_p, id_kans}) {
      const QRect field(Item(id)->mapToGlobal(QPoint(0, 0)), Item(id)->size());
      EXPECT_FALSE(dialog.intersects(field)) << id;
    }
    d.Click(id_Zoeken);
    EXPECT_EQ(d.Label(id_GrensGegevens), "bij n = 20, p = 0.50000");
    const QString raw = d.Label(id_Antwoord);
    EXPECT_TRUE(
        raw.startsWith(QString::fromUtf8("k\u00A0=\u00A015: P(x\u00A0>=\u00A015)\u00A0=\u00A0")))
        << raw.toStdString();
    EXPECT_TRUE(raw.contains("; bij k")) << raw.toStdString();
  });
}

TEST_F(GrensTest, AnswerThenOvernemenFillsTheFormAndComputes) {
  Type(id_n, "20");
  Type(id_p, "0.5");
  QTest::mouseClick(Button(id_GE), Qt::LeftButton);
  Open(false, [&](const GrensDialoog& d) {
    d.Click(id_Zoeken);
    EXPECT_EQ(d.Antwoord(),
              "k = 15: P(x >= 15) = 0.02069 ≤ 0.05000; bij k = 14: P(x >= 14) = 0.05766\n"
              "methode: Binomiale verdeling, formule");
    // Searching leaves the main form and its record alone.
    EXPECT_EQ(Text(id_k), "0");
    EXPECT_EQ(Record().n, 0);
    const QString dir = QStringLiteral(KVT_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(d.dialog->grab().save(dir + "/grens-zoeken.png"));
    d.Click(id_Overnemen);
  });
  EXPECT_EQ(Text(id_k), "15");
  EXPECT_EQ(Text(id_kans), "0.02069");
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_GE});
  EXPECT_EQ(Record().k, 15);
}

TEST_F(GrensTest, UnknownNWithZoekMethodeTakesTheExactMethodOver) {
  Type(id_p, "0.01");
  Type(id_k, "1");
  QTest::mouseClick(Button(id_GE), Qt::LeftButton);
  QTest::mouseClick(Button(id_Zoek), Qt::LeftButton);
  Open(true, [&](const GrensDialoog& d) {
    d.Click(id_OnbekendN);
    d.Click(id_GroterGelijk);
    d.TypAlfa("0.99");
    QTest::keyClick(d.Alfa(), Qt::Key_Return);
    EXPECT_TRUE(d.Antwoord().startsWith("n = 459: P(x >= 1) = 0.99008 ≥ 0.99000; bij n = 458:"))
        << d.Antwoord().toStdString();
    EXPECT_EQ(d.Label(id_GrensGegevens), "bij k = 1, p = 0.01000");
    // "Zoek methode" goes off: the dialog stays and says so, no box.
    d.Click(id_Overnemen);
    EXPECT_EQ(ActiveModal(), d.dialog);
    EXPECT_EQ(d.Antwoord(),
              "Overgenomen. \"Zoek methode\" is uitgezet, zodat het formulier rekent met de "
              "methode van het antwoord: Binomiale verdeling, formule.");
    EXPECT_FALSE(Checked(id_Zoek));
    d.Click(id_Cancel);
  });
  EXPECT_EQ(Text(id_n), "459");
  EXPECT_EQ(Text(id_kans), "0.99008");
  EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
            std::vector<int>{id_BinomiaalFormule});
  EXPECT_FALSE(Checked(id_Zoek));
}

TEST_F(GrensTest, EqualsHasNoBoundary) {
  Open(false, [&](const GrensDialoog& d) {
    EXPECT_TRUE(d.Button(id_EQ)->isChecked());
    d.Click(id_Zoeken);
    EXPECT_EQ(d.Antwoord(),
              "P(x  =  k) heeft geen grens: die kans is niet monotoon, er is niet gezocht");
    // Nothing to take over, and the answer says so already.
    d.Click(id_Overnemen);
    EXPECT_EQ(ActiveModal(), d.dialog);
    EXPECT_TRUE(d.Antwoord().startsWith("P(x  =  k) heeft geen grens"));
  });
  EXPECT_EQ(Text(id_kans), "0.00000");
}

// A box owned by the dialog; the typed texts stay where they are.
void ExpectBox(const char* Text, QWidget* Owner) {
  OnMessageBox([=](QMessageBox* box) {
    EXPECT_EQ(box->text(), Text);
    EXPECT_EQ(box->windowTitle(), "fout");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->parentWidget(), Owner);
    QTest::keyClick(box, Qt::Key_Return);
  });
}

TEST_F(GrensTest, BadAlphaIsReportedAndKeptWithTheFocus) {
  Open(false, [&](const GrensDialoog& d) {
    d.TypAlfa("1.1");
    d.Button(id_GroterGelijk)->setFocus();
    ExpectBox("α ongeldig", d.dialog);
    d.Click(id_Zoeken);
    EXPECT_EQ(d.Alfa()->text(), "1.1");
    EXPECT_EQ(d.dialog->focusWidget(), d.Alfa());
    EXPECT_EQ(d.Antwoord(), "");
  });
}

TEST_F(GrensTest, BadFormValueGetsTheFormsMessageAndTouchesNothing) {
  Type(id_n, "12a");
  Open(false, [&](const GrensDialoog& d) {
    ExpectBox("n ongeldig", d.dialog);
    d.Click(id_Zoeken);
    EXPECT_EQ(d.Antwoord(), "");
  });
  EXPECT_EQ(Text(id_n), "12a");
  EXPECT_EQ(Record().n, 0);
}

// After an answer, a search that ends in a message leaves the pane empty,
// so that no answer shows that "Overnemen" would not take over; pressed
// then, it says there is nothing.
TEST_F(GrensTest, AFailedSearchClearsTheAnswerAndOvernemenSaysSo) {
  // n is not read with n unknown, and is bad with k unknown.
  Type(id_n, "12a");
  Type(id_k, "1");
  Type(id_p, "0.5");
  QTest::mouseClick(Button(id_GE), Qt::LeftButton);
  struct Fout {
    const char* naam;
    std::function<void(const GrensDialoog&)> maak;
    const char* melding;
  };
  const Fout fouten[] = {
      {"alfa", [](const GrensDialoog& d) { d.TypAlfa("1.1"); }, "α ongeldig"},
      {"formulier", [](const GrensDialoog& d) { d.Click(id_OnbekendK); }, "n ongeldig"},
  };
  for (const Fout& f : fouten) {
    SCOPED_TRACE(f.naam);
    Open(false, [&](const GrensDialoog& d) {
      d.Click(id_OnbekendN);
      d.Click(id_GroterGelijk);
      d.TypAlfa(".9");
      d.Click(id_Zoeken);
      EXPECT_TRUE(d.Antwoord().startsWith("n = 4: P(x >= 1) = 0.93750 ≥ 0.90000;"))
          << d.Antwoord().toStdString();
      f.maak(d);
      ExpectBox(f.melding, d.dialog);
      d.Click(id_Zoeken);
      EXPECT_EQ(d.Antwoord(), "");
      d.Click(id_Overnemen);
      EXPECT_EQ(ActiveModal(), d.dialog);
      EXPECT_EQ(d.Antwoord(), "geen waarde om over te nemen: eerst zoeken");
      // What was typed and selected stays.
      EXPECT_TRUE(d.Button(id_GroterGelijk)->isChecked());
      const QString dir = QStringLiteral(KVT_SCREENSHOT_DIR);
      QDir().mkpath(dir);
      EXPECT_TRUE(d.dialog->grab().save(dir + "/grens-zoeken-na-fout-" + f.naam + ".png"));
    });
    EXPECT_EQ(Text(id_n), "12a");
    EXPECT_EQ(Record().n, 0);
  }
}

}  // namespace
