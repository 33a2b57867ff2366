// Dialog units follow the dialog font, so the form keeps its proportions
// whatever the font size.
#include <optional>

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLineEdit>
#include <QtTest/QTest>

#include "platform/TDialog.h"
#include "platform/qt/DialogUnits.h"
#include "resources/Resources.h"
#include "tests/platform/QtTestSupport.h"

namespace {

TEST(DialogUnits, AreQuarterAverageWidthAndEighthHeight) {
  for (int points : {6, 8, 12, 20}) {
    QFont font(QStringLiteral("MS Sans Serif"), points);
    QFontMetrics metrics(font);
    TDialogUnits units(font);
    SCOPED_TRACE(points);
    EXPECT_EQ(units.BaseY, metrics.height());
    const double average =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
    // BaseX is in whole pixels, so it may differ from the true average by up to half a pixel.
    EXPECT_NEAR(units.BaseX, average, 0.5);
    EXPECT_EQ(units.X(4), units.BaseX);
    EXPECT_EQ(units.Y(8), units.BaseY);
    // Adding 2 before dividing by 4 rounds to the nearest pixel: with BaseX 6, 1266 / 4 = 316.5
    // becomes 317, where plain division gives 316.
    EXPECT_EQ(units.X(211), (211 * units.BaseX + 2) / 4);
  }
}

// The same template with the font doubled: every control grows with the
// font's units.
TEST(DialogUnits, TheFormScalesWithItsFont) {
  TDlgTemplate small = DLG_MAINWIN_Template;
  // Without its own class and menu the template can be opened by a plain TDlgWindow. It keeps its
  // id, which the loop below relies on being 1.
  small.ClassName = nullptr;
  small.MenuId = 0;
  TDlgTemplate large = small;
  large.Id = 2;
  large.PointSize = 16;
  const TDlgTemplate dialogs[] = {small, large};
  const TResourceTable resources{dialogs, {}, {}};
  UseResources(resources);

  QRect editRects[2];
  QSize sizes[2];
  // Filled only once each window exists, because the units come from the font that its widget
  // really has.
  std::optional<TDialogUnits> units[2];
  for (int i = 0; i < 2; ++i) {
    TDlgWindow window(nullptr, i + 1);
    ASSERT_TRUE(window.Create());
    QWidget* widget = Widget(window.HWindow);
    units[i].emplace(widget->font());
    // The window is gone at the end of each round, so its measures are copied out for the
    // comparisons below.
    editRects[i] = DlgItem(window.HWindow, 103)->geometry();
    sizes[i] = widget->size();
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(editRects[i], units[i]->Rect(96, 47, 28, 12));
    EXPECT_EQ(sizes[i], QSize(units[i]->X(211), units[i]->Y(184)));
  }
  // Shows that the two fonts really differ; with equal units the ratio check below would prove
  // nothing.
  EXPECT_GT(units[1]->BaseY, units[0]->BaseY);
  const double ratioSmall = double(sizes[0].width()) / sizes[0].height();
  const double ratioLarge = double(sizes[1].width()) / sizes[1].height();
  // Width and height units are rounded to pixels separately, so the proportions agree only
  // roughly.
  EXPECT_NEAR(ratioSmall / ratioLarge, 1.0, 0.05);
}

}  // namespace
