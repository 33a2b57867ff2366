// A focused push button shows a focus rectangle; the default button keeps
// its heavier border. The pictures are saved for looking at.
#include <QImage>
#include <QPushButton>

#include "tests/app/MainWindowFixture.h"

namespace {

QImage Picture(QWidget* Widget, const QString& Name) {
  return SaveScreenshot(Widget, Name).convertToFormat(QImage::Format_RGB32);
}

// How dark the border is halfway down the left edge (0 black, 255 white).
int BorderLightness(const QImage& Image) {
  int darkest = 255;
  for (int x = 0; x < 3; ++x)
    darkest = std::min(darkest, qGray(Image.pixel(x, Image.height() / 2)));
  return darkest;
}

class ButtonFocusTest : public MainWindowTest {
 protected:
  QPushButton* Push(int Id) const { return qobject_cast<QPushButton*>(Item(Id)); }
};

TEST_F(ButtonFocusTest, TheDefaultButtonHasTheHeavierBorder) {
  Item(id_n)->setFocus();
  ASSERT_TRUE(Push(id_Bereken)->isDefault());
  ASSERT_FALSE(Push(id_Stop)->isDefault());
  EXPECT_LT(BorderLightness(Picture(Push(id_Bereken), "button-bereken-default")) + 40,
            BorderLightness(Picture(Push(id_Stop), "button-stop")));
}

// Focused, a button looks as it does when it is the default without the
// focus, plus a rectangle well inside its border.
TEST_F(ButtonFocusTest, AFocusedButtonShowsAFocusRectangle) {
  for (int id : {id_Bereken, id_Stop}) {
    SCOPED_TRACE(id);
    QPushButton* button = Push(id);
    Item(id_n)->setFocus();
    button->setDefault(true);
    const QImage unfocused = Picture(button, QStringLiteral("button-%1-default").arg(id));
    // Tab to it, as a user would.
    for (int i = 0; i < 20 && QApplication::focusWidget() != button; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    ASSERT_TRUE(button->isDefault());
    const QImage focused = Picture(button, QStringLiteral("button-%1-focused").arg(id));
    ASSERT_EQ(focused.size(), unfocused.size());

    QRect changed;
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        if (focused.pixel(x, y) != unfocused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty()) << "no focus rectangle";
    // Around the text, clear of the border.
    EXPECT_GE(changed.left(), 3);
    EXPECT_GE(changed.top(), 3);
    EXPECT_LE(changed.right(), focused.width() - 4);
    EXPECT_LE(changed.bottom(), focused.height() - 4);
    EXPECT_GT(changed.width(), focused.width() / 2);
    EXPECT_GT(changed.height(), focused.height() / 2);
  }
}

}  // namespace
