// "Bereken kans" from the form: the result, and the box of a bad input.
#include <QMessageBox>
#include <QPushButton>

#include "tests/app/MainWindowFixture.h"

namespace {

enum class Press { EnterInN, EnterInP, ClickBereken, SpaceOnBereken };

// Keys are sent straight to the widget given, so each key case first gives that widget the focus a
// user would have put there.
void Compute(Press How, QWidget* N, QWidget* P, QWidget* Bereken) {
  switch (How) {
    case Press::EnterInN:
      N->setFocus();
      QTest::keyClick(N, Qt::Key_Return);
      break;
    case Press::EnterInP:
      P->setFocus();
      // Key_Enter is the keypad key and Key_Return the main one, so the two field cases cover
      // both.
      QTest::keyClick(P, Qt::Key_Enter);
      break;
    case Press::ClickBereken: QTest::mouseClick(Bereken, Qt::LeftButton); break;
    case Press::SpaceOnBereken:
      Bereken->setFocus();
      QTest::keyClick(Bereken, Qt::Key_Space);
      break;
  }
}

TEST_F(MainWindowTest, EnterOrBerekenShowsTheResultAndTheMethodUsed) {
  for (Press how : {Press::EnterInN, Press::EnterInP, Press::ClickBereken, Press::SpaceOnBereken}) {
    SCOPED_TRACE(static_cast<int>(how));
    Type(id_n, "10");
    Type(id_k, "3");
    Type(id_p, ".5");
    QTest::mouseClick(Button(id_Hypergeometrisch), Qt::LeftButton);
    QTest::mouseClick(Button(id_onafh), Qt::LeftButton);  // dependent: N is read
    Type(id_Npop, "1000");
    QTest::mouseClick(Button(id_BinomiaalFormule), Qt::LeftButton);
    Compute(how, Item(id_n), Item(id_p), Item(id_Bereken));
    // C(10,3) / 2^10 = 0.1171875, and the inputs in their canonical texts.
    EXPECT_EQ(Text(id_kans), "0.11719");
    // The ".5" typed above comes back with a leading zero and five decimals, as the result does:
    // 0.1171875 rounds to 0.11719.
    EXPECT_EQ(Text(id_p), "0.50000");
    EXPECT_EQ(Text(id_Npop), "1000");
    EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
              std::vector<int>{id_BinomiaalFormule});
    SaveScreenshot(Window, "main-window");
    // All four passes share one window, so this second click undoes the earlier one; otherwise the
    // next pass would start dependent and its click would switch N off.
    QTest::mouseClick(Button(id_onafh), Qt::LeftButton);
  }
}

TEST_F(MainWindowTest, ZoekMethodeSelectsTheMethodItChose) {
  Type(id_n, "10");
  Type(id_p, "0.5");
  QTest::mouseClick(Button(id_Zoek), Qt::LeftButton);
  QTest::mouseClick(Button(id_Bereken), Qt::LeftButton);
  // n = 10 reaches the threshold 9 of p = 0.5: the normal approximation.
  EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
            std::vector<int>{id_BinomiaalNormaal});
  EXPECT_TRUE(Checked(id_Zoek));
  // k is not typed here, so this checks only that some nonzero probability replaced the initial
  // text, not its value.
  EXPECT_NE(Text(id_kans), "0.00000");
}

struct BadCase {
  int Field;  // where the bad text goes
  const char* Text;
  const char* Message;
};

// The box is modal to the main window; what was typed stays, and so does
// the focus.
TEST_F(MainWindowTest, ABadInputShowsTheFoutBoxAndKeepsTheForm) {
  // Each text is bad against the good values n = 5, k = 2, p = 0.5: k = 7 exceeds n, and 1.00001
  // lies just above 1.
  const BadCase cases[] = {
      {id_n, "abc", "n ongeldig"},
      {id_k, "7", "k ongeldig"},
      {id_p, "1.00001", "p ongeldig"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.Message);
    Type(id_n, "5");
    Type(id_k, "2");
    Type(id_p, "0.5");
    // Typed after the three good values, which also overwrite the previous case's bad text, so
    // exactly one field is wrong in each pass.
    Type(c.Field, c.Text);
    QWidget* focused = Item(c.Field);
    bool shown = false;
    // Set up before the key press, because the modal box holds up that call until it is closed.
    // The handler runs inside it, while the locals it captures by reference still exist.
    OnMessageBox([&](QMessageBox* box) {
      shown = true;
      EXPECT_EQ(box->windowTitle(), "fout");
      EXPECT_EQ(box->text(), c.Message);
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      EXPECT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
      EXPECT_EQ(box->buttons().front()->text(), "OK");
      EXPECT_EQ(box->parentWidget(), Window);
      EXPECT_NE(box->windowModality(), Qt::NonModal);
      SaveScreenshot(box, "fout");
      // The form takes nothing meanwhile.
      QTest::keyClick(Item(id_n), Qt::Key_Return);
      // Closes the box, which lets the key press that opened it return.
      QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(focused, Qt::Key_Return);
    // Without this check a box that never appeared would skip the handler's expectations
    // unnoticed.
    EXPECT_TRUE(shown);
    EXPECT_EQ(Text(c.Field), c.Text);
    EXPECT_EQ(Text(id_kans), "0.00000");
    // Focus may return only once the window system has reactivated the main window, so this waits
    // while handling events.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == focused; }));
  }
}

}  // namespace
