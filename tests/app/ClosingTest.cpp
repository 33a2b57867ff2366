// Ending the program, and what cannot end it.
#include <QCloseEvent>
#include <QMessageBox>

#include "tests/app/MainWindowFixture.h"

namespace {

enum class CloseBy { Escape, EscapeInAnEdit, Stop, StopByKeyboard, CloseCommand };

// Escape is tried from a radio button and from an edit, because an edit could handle the key
// itself. The keyboard cases set the focus first, so that the key arrives where a user would press
// it.
void CloseMain(CloseBy How, QWidget* Window, QWidget* Edit, QWidget* Radio, QWidget* Stop) {
  switch (How) {
    case CloseBy::Escape:
      Radio->setFocus();
      QTest::keyClick(Radio, Qt::Key_Escape);
      break;
    case CloseBy::EscapeInAnEdit:
      Edit->setFocus();
      QTest::keyClick(Edit, Qt::Key_Escape);
      break;
    case CloseBy::Stop: QTest::mouseClick(Stop, Qt::LeftButton); break;
    case CloseBy::StopByKeyboard:
      Stop->setFocus();
      QTest::keyClick(Stop, Qt::Key_Return);
      break;
    case CloseBy::CloseCommand: Window->close(); break;
  }
}

class ClosingTest : public MainWindowTest, public ::testing::WithParamInterface<CloseBy> {};

TEST_P(ClosingTest, EndsTheProgramWithExitCodeZero) {
  // A QPointer becomes null when its widget is destroyed, so it can still be asked after the loop,
  // when a plain pointer would dangle.
  QPointer<QWidget> window = Window;
  CloseMain(GetParam(), Window, Item(id_k), Item(id_GT), Item(id_Stop));
  ASSERT_TRUE(Closed());
  G_Application.Run();
  EXPECT_EQ(G_Application.Status, 0);
  EXPECT_TRUE(window.isNull());  // gone with the loop
}

// While a message box or the explanation is open, none of them works.
TEST_P(ClosingTest, DoesNothingWhileAModalWindowIsOpen) {
  for (const char* command : {"&Info", "&Uitleg"}) {
    // Shows that the callback ran; otherwise its checks could be skipped unnoticed.
    bool tried = false;
    // Set up before the menu command, because the attempt has to happen while the modal window is
    // open.
    OnModal([&](QWidget* modal) {
      CloseMain(GetParam(), Window, Item(id_k), Item(id_GT), Item(id_Stop));
      tried = true;
      EXPECT_FALSE(Closed());
      EXPECT_EQ(ActiveModal(), modal);
      // Dismisses the modal window, so that the next command starts without one.
      QTest::keyClick(modal, Qt::Key_Return);
    });
    Menu(command);
    EXPECT_TRUE(tried);
    EXPECT_FALSE(Closed());
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTest,
                         ::testing::Values(CloseBy::Escape, CloseBy::EscapeInAnEdit, CloseBy::Stop,
                                           CloseBy::StopByKeyboard, CloseBy::CloseCommand));

}  // namespace
