// The keyboard beyond the dialog keys: F10 and the menu bar.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "tests/app/MainWindowFixture.h"

namespace {

QMenu* OpenMenu() {
  return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })
             ? qobject_cast<QMenu*>(QApplication::activePopupWidget())
             : nullptr;
}

TEST_F(MainWindowTest, F10EntersTheMenuBarAndEscapeLeavesIt) {
  QMenuBar* bar = Window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  Type(id_k, "3");
  QTest::keyClick(Item(id_k), Qt::Key_F10);
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(bar->activeAction(), nullptr);
  EXPECT_EQ(bar->activeAction()->text(), "&Verdeling");

  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  EXPECT_FALSE(Closed());
  EXPECT_EQ(bar->activeAction(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), Item(id_k));
  EXPECT_EQ(Text(id_k), "3");
}

TEST_F(MainWindowTest, F10AndTheMnemonicChooseAMenuItem) {
  QTest::keyClick(Item(id_n), Qt::Key_F10);
  QMenu* first = OpenMenu();
  ASSERT_NE(first, nullptr);
  // "&Verdeling" comes first, then "&Toetsen" and "&Keuring"; three arrows
  // go on to "&Help".
  QMenu* menu = first;
  for (int step = 0; step < 3; ++step) {
    QMenu* before = menu;
    QTest::keyClick(before, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu && menu != before;
    }));
  }
  bool opened = false;
  OnModal([&](QWidget* dialog) {
    opened = true;
    EXPECT_EQ(dialog->windowTitle(), "uitleg");
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  QTest::keyClick(menu, Qt::Key_U);
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened && ActiveModal() == nullptr; }));
  EXPECT_FALSE(Closed());
}

}  // namespace
