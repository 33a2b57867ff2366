// The main form as it opens, and what the user can do with its controls.
#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>

#include "platform/qt/DialogUnits.h"
#include "resources/Resources.h"
#include "tests/app/MainWindowFixture.h"

namespace {

TEST_F(MainWindowTest, OpensWithTheStartValues) {
  EXPECT_EQ(Window->windowTitle(), "Kansberekening");
  for (int id : {id_n, id_Npop, id_k}) EXPECT_EQ(Text(id), "0") << id;
  EXPECT_EQ(Text(id_p), "0.00000");
  EXPECT_EQ(Text(id_kans), "0.00000");
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_EQ});
  EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
            std::vector<int>{id_BinomiaalFormule});
  EXPECT_TRUE(Checked(id_onafh));
  EXPECT_FALSE(Checked(id_Zoek));
  EXPECT_FALSE(Window->windowIcon().isNull());
}

TEST_F(MainWindowTest, HasItsPositionAndAFixedSizeAndCanOnlyBeMinimised) {
  TDialogUnits units(Window->font());
  EXPECT_EQ(Window->pos(), QPoint(units.X(9), units.Y(17)));
  QWidget* n = Item(id_n);
  EXPECT_EQ(n->parentWidget()->size(), QSize(units.X(211), units.Y(184)));
  EXPECT_EQ(Window->minimumSize(), Window->maximumSize());
  Qt::WindowFlags flags = Window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  Window->showMinimized();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window->isMinimized(); }));
}

// Every control of the template, of its kind, with its text, at its place.
TEST_F(MainWindowTest, BuildsEveryControlOfTheTemplate) {
  TDialogUnits units(Window->font());
  QWidget* client = Item(id_n)->parentWidget();
  const QList<QWidget*> children = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(children.size(), 32);
  ASSERT_EQ(DLG_MAINWIN_Template.Items.size(), 32u);
  for (int i = 0; i < 32; ++i) {
    const TDlgItemTemplate& item = DLG_MAINWIN_Template.Items[i];
    QWidget* widget = children[i];
    SCOPED_TRACE(item.Text);
    EXPECT_EQ(widget->geometry(), units.Rect(item.x, item.y, item.cx, item.cy));
    const QString text = QString::fromUtf8(item.Text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (item.Id == id_Unused) {
        EXPECT_EQ(label->text(), text);
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      EXPECT_EQ(button->text(), text);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      EXPECT_EQ(box->title(), text);
    }
    if (item.Id != id_Unused) {
      EXPECT_EQ(Item(item.Id), widget);
    }
  }
  EXPECT_EQ(Text(id_LT), "P(x  <  k)");
  EXPECT_EQ(Text(id_LE), "P(x <= k)");
  EXPECT_TRUE(qobject_cast<QLabel*>(Item(id_kans)));
}

struct LimitCase {
  int Id;
  const char* Typed;
  const char* Shown;
};

TEST_F(MainWindowTest, TypingStopsAtTheFieldsLimit) {
  const LimitCase cases[] = {
      {id_n, "123456", "12345"},      {id_Npop, "9999999", "99999"}, {id_k, "000001", "00000"},
      {id_p, "0.1234567", "0.12345"}, {id_p, "1234567", "1234567"},
  };
  for (const LimitCase& c : cases) {
    Type(c.Id, c.Typed);
    EXPECT_EQ(Text(c.Id), c.Shown) << c.Id;
  }
}

TEST_F(MainWindowTest, EachRadioGroupKeepsExactlyOneButtonChecked) {
  for (int id = id_LT; id <= id_GT; ++id) {
    QTest::mouseClick(Button(id), Qt::LeftButton);
    EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id});
    EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
              std::vector<int>{id_BinomiaalFormule});
  }
  for (int id = id_BinomiaalFormule; id <= id_Hypergeometrisch; ++id) {
    QTest::mouseClick(Button(id), Qt::LeftButton);
    EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch), std::vector<int>{id});
    EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_GT});
  }
  // Clicking the checked button keeps it checked; the check boxes are free.
  QTest::mouseClick(Button(id_GT), Qt::LeftButton);
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_GT});
  QTest::mouseClick(Button(id_Zoek), Qt::LeftButton);
  QTest::mouseClick(Button(id_onafh), Qt::LeftButton);
  EXPECT_TRUE(Checked(id_Zoek));
  EXPECT_FALSE(Checked(id_onafh));
}

TEST_F(MainWindowTest, ArrowKeysSelectWithinTheRadioGroup) {
  Button(id_EQ)->setFocus();
  QTest::keyClick(Button(id_EQ), Qt::Key_Down);
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_GE});
  EXPECT_TRUE(Button(id_GE)->hasFocus());
  QTest::keyClick(Button(id_GE), Qt::Key_Down);
  QTest::keyClick(Button(id_GT), Qt::Key_Down);  // round to the first
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_LT});
  QTest::keyClick(Button(id_LT), Qt::Key_Up);
  EXPECT_EQ(CheckedIn(id_LT, id_GT), std::vector<int>{id_GT});
  EXPECT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch),
            std::vector<int>{id_BinomiaalFormule});
}

TEST_F(MainWindowTest, TabWalksTheTabStopsInTemplateOrder) {
  // A radio group is entered at its checked button.
  const int order[] = {id_n,       id_Npop,  id_k,    id_p,
                       id_EQ,      id_onafh, id_Zoek, id_BinomiaalFormule,
                       id_Bereken, id_Stop};
  const int count = static_cast<int>(std::size(order));
  Item(id_n)->setFocus();
  for (int i = 1; i <= count; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Item(order[i % count])) << "tab " << i;
  }
  for (int i = count - 1; i >= 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Item(order[i])) << "back to " << i;
  }
  EXPECT_EQ(Item(id_kans)->focusPolicy(), Qt::NoFocus);
}

}  // namespace
