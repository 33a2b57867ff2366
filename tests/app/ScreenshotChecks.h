// Reading a window's screenshot back: the window at the size it asks for
// with nothing to scroll, a part's place in the picture, the bars of a
// "Verdeling" chart by colour, the plots of a chart of curves found by
// their axes, and whether a line or curve of a colour passes where a value
// says. All in the picture's device pixels, so at any scale.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/qt/QtDescribedWindow.h"
#include "tests/app/MainWindowFixture.h"

inline constexpr QRgb kIconRed = qRgb(0xFF, 0x00, 0x00);  // the "r" of the icon
inline constexpr QRgb kBarGrey = qRgb(0xA8, 0xA8, 0xA8);
inline constexpr QRgb kInk = qRgb(0x00, 0x00, 0x00);

// The window at the size its description asks for, as on a screen with
// room beside the form: its content fits without scrolling either way.
inline void ShowAtWantedSize(TQtDescribedWindow* Window) {
  const int line = Window->fontMetrics().height();
  Window->resize(Window->Description().Width * line, Window->Description().Height * line);
  QApplication::processEvents();
  QScrollArea* scroller = Window->Scroller();
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0) << "the content is cut off below";
  EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0) << "the content is cut off right";
}

// Saves Window's picture as Name.png and returns it in RGB32.
inline QImage Screenshot(QWidget* Window, const QString& Name) {
  return SaveScreenshot(Window, Name).convertToFormat(QImage::Format_RGB32);
}

// Where Part stands in Window's picture, in device pixels; it must be
// wholly in view there, within each widget that holds it (a scroll area's
// viewport, the window).
inline QRect AreaOf(QWidget* Window, QWidget* Part) {
  EXPECT_TRUE(Part->isVisible());
  const QRect logical(Part->mapTo(Window, QPoint(0, 0)), Part->size());
  QRect shown = logical;
  for (QWidget* w = Part->parentWidget(); w; w = w == Window ? nullptr : w->parentWidget())
    shown = shown.intersected(QRect(w->mapTo(Window, QPoint(0, 0)), w->size()));
  EXPECT_EQ(shown, logical) << "only partly in view";
  const double ratio = Window->devicePixelRatioF();
  return QRect(static_cast<int>(std::lround(shown.x() * ratio)),
               static_cast<int>(std::lround(shown.y() * ratio)),
               static_cast<int>(std::lround(shown.width() * ratio)),
               static_cast<int>(std::lround(shown.height() * ratio)));
}

// Pixels of exactly this colour in Area.
inline int CountColour(const QImage& Image, const QRect& Area, QRgb Colour) {
  int count = 0;
  for (int y = Area.top(); y <= Area.bottom(); ++y)
    for (int x = Area.left(); x <= Area.right(); ++x) count += Image.pixel(x, y) == Colour;
  return count;
}

// Within Tolerance in each channel: a curve drawn smooth is its colour only
// near its middle.
inline bool Near(QRgb A, QRgb B, int Tolerance) {
  return std::abs(qRed(A) - qRed(B)) <= Tolerance && std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
         std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
}

// The rows of Image (within Area) that hold a black run across more than
// half its width, each run of such rows once: its lowest row. A chart's x
// axes, from the top.
inline std::vector<int> AxisRows(const QImage& Image, const QRect& Area) {
  std::vector<int> rows;
  bool previous = false;
  for (int y = Area.top(); y <= Area.bottom(); ++y) {
    int run = 0, longest = 0;
    for (int x = Area.left(); x <= Area.right(); ++x) {
      run = Image.pixel(x, y) == kInk ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    const bool axis = longest > Area.width() / 2;
    if (axis && previous)
      rows.back() = y;
    else if (axis)
      rows.push_back(y);
    previous = axis;
  }
  return rows;
}

// A bar as found in the picture: a run of one colour in the row just above
// the x axis, and how high it stands there.
struct TBar {
  int left, width, height;
  QRgb colour;
  double Centre() const { return left + width / 2.0; }
};

// The red and grey bars standing on the x axis at row Axis.
inline std::vector<TBar> BarsOn(const QImage& Image, int Axis) {
  std::vector<TBar> bars;
  const int y = Axis - 2;
  if (y < 0) return bars;
  for (int x = 0; x < Image.width();) {
    const QRgb c = Image.pixel(x, y);
    if (c != kIconRed && c != kBarGrey) {
      ++x;
      continue;
    }
    TBar bar{x, 0, 0, c};
    while (x < Image.width() && Image.pixel(x, y) == c) ++x;
    bar.width = x - bar.left;
    const int mid = bar.left + bar.width / 2;
    for (int up = y; up >= 0 && Image.pixel(mid, up) == c; --up) bar.height = y - up + 1;
    bars.push_back(bar);
  }
  return bars;
}

// The count of each bar: the tallest is the mode, the others one slot
// (the usual distance of neighbouring bars: a bar cut by the curve near
// the axis stands a little off) per count beside it.
inline std::map<int, TBar> BarsByCount(const std::vector<TBar>& Bars, int Mode, double& Slot) {
  std::map<int, TBar> byCount;
  if (Bars.size() < 2) return byCount;
  std::vector<double> gaps;
  for (std::size_t j = 1; j < Bars.size(); ++j)
    gaps.push_back(Bars[j].Centre() - Bars[j - 1].Centre());
  std::sort(gaps.begin(), gaps.end());
  Slot = gaps[gaps.size() / 2];
  const TBar& top = *std::max_element(
      Bars.begin(), Bars.end(), [](const TBar& a, const TBar& b) { return a.height < b.height; });
  for (const TBar& b : Bars)
    byCount[Mode + static_cast<int>(std::lround((b.Centre() - top.Centre()) / Slot))] = b;
  return byCount;
}

// The bars of the counts From..To of the "Verdeling" chart Chart in
// Window's picture (Mode the tallest): red where Red(i) says, grey
// elsewhere.
template <class TRed>
void ExpectBarColours(const QImage& Picture, QWidget* Window, QWidget* Chart, int Mode, int From,
                      int To, TRed Red) {
  const std::vector<int> axes = AxisRows(Picture, AreaOf(Window, Chart));
  ASSERT_EQ(axes.size(), 1u);
  double slot = 0;
  const std::map<int, TBar> bars = BarsByCount(BarsOn(Picture, axes[0]), Mode, slot);
  for (int i = From; i <= To; ++i) {
    ASSERT_TRUE(bars.count(i)) << "no bar of " << i;
    EXPECT_EQ(bars.at(i).colour, Red(i) ? kIconRed : kBarGrey) << "bar of " << i;
  }
}

// Grid wholly in Window's picture, and every row of it within its
// viewport: none cut off or scrolled away.
inline void ExpectEveryRowInView(QWidget* Window, QTableWidget* Grid) {
  AreaOf(Window, Grid);
  for (int row = 0; row < Grid->rowCount(); ++row)
    EXPECT_TRUE(Grid->viewport()->rect().contains(
        Grid->visualRect(Grid->model()->index(row, Grid->columnCount() - 1))))
        << "row " << row;
}

// The plot of a chart of curves as painted: its frame from the axes, and
// the values at its edges, to find where a value stands.
struct TPlot {
  int left = 0, right = 0, top = 0, bottom = 0;  // the axes' pixels
  double xVan = 0, xTot = 1, yVan = 0, yTot = 1;
  int Column(double X) const {
    return left + static_cast<int>(std::lround((X - xVan) / (xTot - xVan) * (right - left)));
  }
  int Row(double Y) const {
    return bottom - static_cast<int>(std::lround((Y - yVan) / (yTot - yVan) * (bottom - top)));
  }
};

// The plots in Area, from the top, each from its x axis: the longest
// black run on the axis row gives its right end, the longest black column
// standing on that row near the run's left end the y axis and the top.
inline std::vector<TPlot> Plots(const QImage& Image, const QRect& Area) {
  std::vector<TPlot> plots;
  for (int row : AxisRows(Image, Area)) {
    int from = Area.left(), longest = 0;
    for (int x = Area.left(), run = 0; x <= Area.right(); ++x) {
      run = Image.pixel(x, row) == kInk ? run + 1 : 0;
      if (run > longest) longest = run, from = x - run + 1;
    }
    TPlot p;
    p.bottom = row;
    p.right = from + longest - 1;
    int tallest = 0;
    for (int x = from; x < from + longest / 4; ++x) {
      int y = row;
      while (y > Area.top() && Image.pixel(x, y - 1) == kInk) --y;
      if (row - y > tallest) tallest = row - y, p.left = x, p.top = y;
    }
    plots.push_back(p);
  }
  return plots;
}

// A pixel near Colour within Reach of (Column, Row).
inline bool ColourNear(const QImage& Image, int Column, int Row, QRgb Colour, int Reach,
                       int Tolerance = 0) {
  for (int y = Row - Reach; y <= Row + Reach; ++y)
    for (int x = Column - Reach; x <= Column + Reach; ++x)
      if (Image.rect().contains(x, y) && Near(Image.pixel(x, y), Colour, Tolerance)) return true;
  return false;
}

// A vertical line of Colour at X, give or take Reach pixels, over most of
// the plot's height (curves and marks drawn across it hide a little).
inline bool VerticalLineAt(const QImage& Image, const TPlot& Plot, double X, QRgb Colour,
                           int Reach) {
  const int column = Plot.Column(X);
  int shown = 0;
  for (int y = Plot.top; y < Plot.bottom; ++y) shown += ColourNear(Image, column, y, Colour, Reach);
  return shown > 0.8 * (Plot.bottom - Plot.top);
}

// The same across the plot at Y.
inline bool HorizontalLineAt(const QImage& Image, const TPlot& Plot, double Y, QRgb Colour,
                             int Reach) {
  const int row = Plot.Row(Y);
  int shown = 0;
  for (int x = Plot.left + 1; x <= Plot.right; ++x)
    shown += ColourNear(Image, x, row, Colour, Reach);
  return shown > 0.8 * (Plot.right - Plot.left);
}
