// The Help menu: the explanation dialog and the information box.
#include <algorithm>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/MessageBox.h"
#include "tests/app/MainWindowFixture.h"

namespace {

enum class CloseUitleg { OkButton, Enter, Escape, CloseCommand };

// The explanation's texts from top to bottom.
QStringList TextsTopDown(QWidget* Dialog) {
  QList<QLabel*> labels = Dialog->findChildren<QLabel*>();
  std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) {
    return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
  });
  QStringList texts;
  for (QLabel* label : labels) texts << label->text();
  return texts;
}

// The widget of Dialog that keys typed into it reach.
QWidget* FocusIn(QWidget* Dialog) {
  QWidget* focus = Dialog->focusWidget();
  return focus ? focus : Dialog;
}

class UitlegTest : public MainWindowTest, public ::testing::WithParamInterface<CloseUitleg> {};

TEST_P(UitlegTest, OpensModalAndClosesWithoutTouchingTheForm) {
  // Unaccepted input and a focused radio button with the command's number.
  Type(id_n, "12a");
  QTest::mouseClick(Button(id_LT), Qt::LeftButton);
  Button(id_LT)->setFocus();
  QTest::mouseClick(Button(id_EQ), Qt::LeftButton);
  Button(id_LT)->setFocus();
  bool opened = false;
  OnModal([&](QWidget* dialog) {
    opened = true;
    EXPECT_EQ(dialog->windowTitle(), "uitleg");
    EXPECT_EQ(dialog->parentWidget(), Window);
    const QStringList texts = TextsTopDown(dialog);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].startsWith("Berekend wordt de kans om in een steekproef van n elementen"));
    EXPECT_TRUE(texts[1].startsWith("N (omvang van de populatie) is alleen van belang"));
    EXPECT_TRUE(texts[2].contains("ISBN"));
    auto* ok = dialog->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    SaveScreenshot(dialog, "uitleg");
    switch (GetParam()) {
      case CloseUitleg::OkButton: QTest::mouseClick(ok, Qt::LeftButton); break;
      // The keys go to the dialog's own focus: on a busy machine the
      // application's focus may not have moved into the dialog yet.
      case CloseUitleg::Enter: QTest::keyClick(FocusIn(dialog), Qt::Key_Return); break;
      case CloseUitleg::Escape: QTest::keyClick(FocusIn(dialog), Qt::Key_Escape); break;
      case CloseUitleg::CloseCommand: dialog->close(); break;
    }
  });
  Menu("&Uitleg");
  EXPECT_TRUE(opened);
  EXPECT_EQ(ActiveModal(), nullptr);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Text(id_n), "12a");
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_EQ});
  EXPECT_EQ(Text(id_kans), "0.00000");
}

INSTANTIATE_TEST_SUITE_P(Ways, UitlegTest,
                         ::testing::Values(CloseUitleg::OkButton, CloseUitleg::Enter,
                                           CloseUitleg::Escape, CloseUitleg::CloseCommand));

TEST_F(MainWindowTest, InfoShowsFourLinesWithTheThirdEmpty) {
  // With the focus on the radio button of the same number as the command.
  Button(id_LE)->setFocus();
  TMessageBoxCapture handed(TMessageBoxCapture::PassOn);
  bool shown = false;
  OnMessageBox([&](QMessageBox* box) {
    shown = true;
    EXPECT_EQ(box->windowTitle(), "Informatie");
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->text().split('\n'),
              QStringList({"Kansberekening bij steekproef", "Binomiale verdeling en afgeleiden", "",
                           "KVT v1.0 (MS-Windows v3.1)"}));
    EXPECT_EQ(box->parentWidget(), Window);
    SaveScreenshot(box, "info");
    QTest::keyClick(box, Qt::Key_Return);
  });
  Menu("&Info");
  EXPECT_TRUE(shown);
  ASSERT_EQ(handed.Shown.size(), 1u);
  EXPECT_EQ(handed.Shown[0].Text,
            "Kansberekening bij steekproef\rBinomiale verdeling en afgeleiden\r\rKVT v1.0 "
            "(MS-Windows v3.1)");
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_EQ});
}

// A radio button's click never reaches the help commands.
TEST_F(MainWindowTest, RadioButtonsWithTheCommandsNumbersOpenNothing) {
  QTest::mouseClick(Button(id_LT), Qt::LeftButton);
  QTest::mouseClick(Button(id_LE), Qt::LeftButton);
  Button(id_LE)->setFocus();
  QTest::keyClick(Button(id_LE), Qt::Key_Up);
  QTest::qWait(50);
  EXPECT_EQ(ActiveModal(), nullptr);
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_LT});
}

}  // namespace
