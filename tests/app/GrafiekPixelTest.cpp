// The chart as painted in the "Verdeling" window, read back pixel by pixel:
// the bars of the asked range in the icon's red and the others grey, each
// bar filling its slot and standing as high as its probability; a narrow
// normal curve stays below the title; and the window's SVG export holds
// the same bars in the same colours.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/T_VerdelingWindow.h"
#include "app/Zijvensters.h"
#include "core/T_MainWindow.h"
#include "gui/GrafiekBediening.h"
#include "gui/GrafiekWidget.h"
#include "gui/Opslaan.h"
#include "gui/VerdelingVenster.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ScreenshotChecks.h"
#include "verdeling/Inhoud.h"

namespace {

const QRgb kRed = kIconRed;
const QRgb kGrey = kBarGrey;

// Binomial(20, 0.3) by its formula: C(20, i) 0.3^i 0.7^(20 - i).
double Binomial20(int i) {
  double c = 1;
  for (int j = 1; j <= i; ++j) c = c * (20 - i + j) / j;
  return c * std::pow(0.3, i) * std::pow(0.7, 20 - i);
}

// The row of the x axis: the lowest row with a black run across most of
// the width.
int AxisRow(const QImage& Image) {
  const std::vector<int> rows = AxisRows(Image, Image.rect());
  return rows.empty() ? -1 : rows.back();
}

std::vector<TBar> Bars(const QImage& Image) { return BarsOn(Image, AxisRow(Image)); }

class GrafiekPixelTest : public MainWindowTest {
 protected:
  TVerdelingVenster* Open(const QString& N, const QString& K, const QString& P,
                          std::initializer_list<int> Checked) {
    Activate(Window);
    Bereken(N, K, P, Checked);
    Menu("&Grafiek en tabel");
    auto* main = dynamic_cast<T_MainWindow*>(G_Application.MainWindow);
    auto* venster = main ? dynamic_cast<TVerdelingVenster*>(
                               Widget(Zijvenster<T_VerdelingWindow>(*main)->HWindow))
                         : nullptr;
    if (venster) {
      venster->ShowTab(id_VerdelingTabGrafiek);
      venster->resize(900, 600);
      QTest::qWait(20);
    }
    return venster;
  }
};

struct RangeCase {
  int oper;
  bool (*red)(int i);  // in the asked range, k = 5
};

const RangeCase kRanges[] = {
    {id_LE, [](int i) { return i <= 5; }}, {id_LT, [](int i) { return i < 5; }},
    {id_EQ, [](int i) { return i == 5; }}, {id_GE, [](int i) { return i >= 5; }},
    {id_GT, [](int i) { return i > 5; }},
};

// n = 20, p = 0.3, k = 5 with the binomial formula: the mode is 6.
TEST_F(GrafiekPixelTest, AskedRangeIsRedTheRestGreyAndBarsFillTheirSlots) {
  for (const RangeCase& c : kRanges) {
    SCOPED_TRACE(c.oper);
    TVerdelingVenster* venster = Open("20", "5", "0.3", {c.oper, id_BinomiaalFormule});
    ASSERT_NE(venster, nullptr);
    const QImage image = venster->Grafiek()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double slot = 0;
    const std::map<int, TBar> bars = BarsByCount(Bars(image), 6, slot);
    // The bars from 1 to 11 stand at least a few pixels high.
    for (int i = 1; i <= 11; ++i) {
      ASSERT_TRUE(bars.count(i)) << "no bar of " << i;
      const TBar& b = bars.at(i);
      EXPECT_EQ(b.colour, c.red(i) ? kRed : kGrey) << "bar of " << i;
      // Four fifths of the slot, give or take a pixel.
      EXPECT_NEAR(b.width, 0.8 * slot, 1.5) << "bar of " << i;
      // As high as its probability, against the mode's bar.
      EXPECT_NEAR(b.height, bars.at(6).height * Binomial20(i) / Binomial20(6), 2.0)
          << "bar of " << i;
    }
    EXPECT_GT(slot, 20);
  }
}

// n = 20, k = 20, p = 1/2, P(x >= k): the one asked count has P = 2^-20,
// far below a pixel. It stands as a red stub a few pixels high, right of
// every grey bar, broken by a white line; under the axis a red marker
// points at it.
TEST_F(GrafiekPixelTest, TinyAskedRangeKeepsARedStubAndMarksK) {
  TVerdelingVenster* venster = Open("20", "20", "0.5", {id_GE, id_BinomiaalFormule});
  ASSERT_NE(venster, nullptr);
  SaveScreenshot(venster, "verdeling-grafiek-stomp");
  const QImage image = venster->Grafiek()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int axis = AxisRow(image);
  ASSERT_GT(axis, 10);
  const std::vector<TBar> bars = Bars(image);
  ASSERT_FALSE(bars.empty());
  const TBar& stub = bars.back();
  EXPECT_EQ(stub.colour, kRed);
  for (std::size_t j = 0; j + 1 < bars.size(); ++j) EXPECT_EQ(bars[j].colour, kGrey);
  EXPECT_GE(stub.width, 3);
  // Broken off: going up from the axis red, white, red again, then the
  // background, all within a few pixels (device pixels at any scale).
  const int mid = static_cast<int>(stub.Centre());
  std::string runs;
  for (int y = axis - 2; y > axis - 20 && y >= 0; --y) {
    const char c = image.pixel(mid, y) == kRed ? 'r' : 'w';
    if (runs.empty() || runs.back() != c) runs += c;
  }
  EXPECT_EQ(runs, "rwrw");
  // The marker of k: red just under the axis at the stub's centre.
  bool marked = false;
  for (int y = axis + 2; y < axis + 8; ++y)
    for (int x = mid - 1; x <= mid + 1; ++x) marked = marked || image.pixel(x, y) == kRed;
  EXPECT_TRUE(marked);
}

// The first and last x of the colour in the row just above the x axis.
std::pair<int, int> Extent(const QImage& Image, QRgb Colour) {
  const int y = AxisRow(Image) - 2;
  int first = -1, last = -1;
  for (int x = 0; x < Image.width(); ++x)
    if (Image.pixel(x, y) == Colour) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

QImage Picture(TVerdelingVenster* Venster) {
  QTest::qWait(20);
  return Venster->Grafiek()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TypeAndEnter(QLineEdit* Field, const QString& Text) {
  Field->setFocus();
  Field->selectAll();
  QTest::keyClick(Field, Qt::Key_Delete);
  QTest::keyClicks(Field, Text);
  QTest::keyClick(Field, Qt::Key_Return);
}

// a = 8, b = 12 typed in the window: those bars red, the rest grey, and
// the range's P in the title. A bad b gets the form's kind of message, and
// keeps its text and the focus; the range shown stays.
TEST_F(GrafiekPixelTest, RangeFieldsShadeTheRangeAndRefuseABadBound) {
  TVerdelingVenster* venster = Open("20", "10", "0.5", {id_LE, id_BinomiaalFormule});
  ASSERT_NE(venster, nullptr);
  TGrafiekBediening* b = venster->Bediening();
  ASSERT_TRUE(b->A()->isVisible());
  b->A()->setText("8");
  TypeAndEnter(b->B(), "12");
  SaveScreenshot(venster, "verdeling-grafiek-bereik");
  double slot = 0;
  const std::map<int, TBar> bars = BarsByCount(Bars(Picture(venster)), 10, slot);
  for (int i = 5; i <= 15; ++i) {
    ASSERT_TRUE(bars.count(i)) << i;
    EXPECT_EQ(bars.at(i).colour, i >= 8 && i <= 12 ? kRed : kGrey) << i;
  }
  ASSERT_NE(venster->Grafiek()->Getoond(), nullptr);
  EXPECT_EQ(venster->Grafiek()->Getoond()->titel.back(),
            "P(8 ≤ x ≤ 12) = 0.73682, P(x < 8) + P(x > 12) = 0.13159 + 0.13159 = 0.26318");

  bool shown = false;
  OnMessageBox([&](QMessageBox* box) {
    shown = true;
    EXPECT_EQ(box->windowTitle(), "fout");
    EXPECT_EQ(box->text(), "b ongeldig");
    EXPECT_EQ(box->informativeText(), "b moet een geheel getal tussen a en n zijn");
    QTest::keyClick(box, Qt::Key_Return);
  });
  TypeAndEnter(b->B(), "4");
  EXPECT_TRUE(shown);
  EXPECT_EQ(b->B()->text(), "4");
  EXPECT_EQ(venster->focusWidget(), b->B());
  EXPECT_EQ(venster->Grafiek()->Opties().bereik->hi, 12);
}

// n = 99999, p = 1/2, k = 10: the chart starts on the distribution's own
// counts, wide across the plot, with a red arrow at the left edge towards
// k; "Volledig bereik" shows all counts from k on, the distribution then
// a sliver, and no arrow.
TEST_F(GrafiekPixelTest, FarTailStartsOnTheDistributionWithAnArrowToK) {
  TVerdelingVenster* venster = Open("99999", "10", "0.5", {id_GE, id_BinomiaalFormule});
  ASSERT_NE(venster, nullptr);
  SaveScreenshot(venster, "verdeling-grafiek-staart");
  QImage image = Picture(venster);
  const auto [first, last] = Extent(image, kRed);
  EXPECT_GT(last - first, image.width() / 3);
  ASSERT_TRUE(venster->Grafiek()->Getoond()->pijl.has_value());
  // The arrow: red at 40 % of the plot's height, just right of the y axis.
  const int axis = AxisRow(image);
  int yAxis = -1;
  for (int x = 0; x < image.width() && yAxis < 0; ++x)
    if (image.pixel(x, axis - 10) == qRgb(0, 0, 0)) yAxis = x;
  ASSERT_GE(yAxis, 0);
  bool arrow = false;
  for (int y = 0; y < axis; ++y)
    for (int x = yAxis + 1; x < yAxis + 12; ++x) arrow = arrow || image.pixel(x, y) == kRed;
  EXPECT_TRUE(arrow);

  QTest::mouseClick(venster->Bediening()->Volledig(), Qt::LeftButton);
  image = Picture(venster);
  SaveScreenshot(venster, "verdeling-grafiek-staart-volledig");
  EXPECT_FALSE(venster->Grafiek()->Getoond()->pijl.has_value());
  const auto [first2, last2] = Extent(image, kRed);
  EXPECT_LT(last2 - first2, image.width() / 10);
}

// The wheel and + zoom in, − out, 0 shows the full range again.
TEST_F(GrafiekPixelTest, WheelAndKeysZoom) {
  TVerdelingVenster* venster = Open("20", "10", "0.5", {id_LE, id_BinomiaalFormule});
  ASSERT_NE(venster, nullptr);
  TGrafiekWidget* g = venster->Grafiek();
  auto width = [g] { return static_cast<double>(g->Getoond()->xTot - g->Getoond()->xVan); };
  const double full = width();
  EXPECT_DOUBLE_EQ(full, 21);
  const QPointF middle(g->width() / 2.0, g->height() / 2.0);
  QWheelEvent wheel(middle, g->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(g, &wheel);
  EXPECT_NEAR(width(), full * 0.8, 1e-9);
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Plus);
  EXPECT_NEAR(width(), full * 0.64, 1e-9);
  QTest::keyClick(g, Qt::Key_Minus);
  EXPECT_NEAR(width(), full * 0.8, 1e-9);
  QTest::keyClick(g, Qt::Key_0);
  EXPECT_DOUBLE_EQ(width(), full);
}

// "normale kromme" over the binomial formula draws the curve without an
// area; "verdelingsfunctie" draws P(x <= i): the last bar, at 1, is the
// tallest.
TEST_F(GrafiekPixelTest, NormalCurveAndDistributionFunctionToggles) {
  TVerdelingVenster* venster = Open("20", "10", "0.5", {id_LE, id_BinomiaalFormule});
  ASSERT_NE(venster, nullptr);
  TGrafiekBediening* b = venster->Bediening();
  EXPECT_FALSE(b->Kromme()->isChecked());
  QTest::mouseClick(b->Kromme(), Qt::LeftButton);
  ASSERT_TRUE(venster->Grafiek()->Getoond()->kromme.aanwezig);
  EXPECT_TRUE(venster->Grafiek()->Getoond()->kromme.gebiedLeeg);
  SaveScreenshot(venster, "verdeling-grafiek-kromme");
  QTest::mouseClick(b->Verdelingsfunctie(), Qt::LeftButton);
  EXPECT_FALSE(venster->Grafiek()->Getoond()->kromme.aanwezig);
  SaveScreenshot(venster, "verdeling-grafiek-verdelingsfunctie");
  const std::vector<TBar> bars = Bars(Picture(venster));
  ASSERT_GE(bars.size(), 2u);
  int tallest = 0;
  for (const TBar& bar : bars) tallest = std::max(tallest, bar.height);
  EXPECT_EQ(bars.back().height, tallest);
  EXPECT_GT(bars.back().height, bars.front().height);
}

// Binomial n = 2, p = 0.01 normally approximated: sigma 0.14, the density
// rises to 2.8, far above the bars; it is cut off at the plot's top and
// leaves the margin above the title white.
TEST_F(GrafiekPixelTest, NarrowCurveStaysBelowTheTitle) {
  TVerdelingVenster* venster = Open("2", "0", "0.01", {id_LE, id_BinomiaalNormaal});
  ASSERT_NE(venster, nullptr);
  const QImage image = venster->Grafiek()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  SaveScreenshot(venster, "verdeling-grafiek-smal");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(image.pixel(x, y), qRgb(0xFF, 0xFF, 0xFF)) << x << ", " << y;
}

// The window's SVG: well-formed XML whose bars, the rectangles in the
// bars' colours from left to right, one per count shown, have the colours
// of the painted bars.
TEST_F(GrafiekPixelTest, SvgExportHasThePaintedBarsAndColours) {
  TVerdelingVenster* venster = Open("20", "5", "0.3", {id_LE, id_BinomiaalFormule});
  ASSERT_NE(venster, nullptr);
  QTemporaryDir dir;
  const QString path = dir.filePath("grafiek.svg");
  ASSERT_TRUE(venster->SlaOp(path, TSoortBestand::Svg));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  struct TRect {
    double x, width;
    QString fill;
  };
  std::vector<TRect> rects;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("rect")) {
      const QXmlStreamAttributes a = xml.attributes();
      const QString fill = a.value("fill").toString();
      if (fill == "#ff0000" || fill == "#a8a8a8")
        rects.push_back({a.value("x").toDouble(), a.value("width").toDouble(), fill});
    }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  const T_Inhoud* inhoud = venster->Inhoud();
  ASSERT_NE(inhoud, nullptr);
  // The bars in rising counts, then the legend's two swatches.
  ASSERT_EQ(rects.size(), inhoud->staven.size() + 2);
  const int lo = static_cast<int>(inhoud->getoond.lo);
  const QImage image = venster->Grafiek()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  double slot = 0;
  const std::map<int, TBar> bars = BarsByCount(Bars(image), 6, slot);
  ASSERT_GE(bars.size(), 10u);
  for (const auto& [count, bar] : bars) {
    const TRect& r = rects.at(static_cast<std::size_t>(count - lo));
    EXPECT_EQ(r.fill, bar.colour == kRed ? "#ff0000" : "#a8a8a8") << "count " << count;
    if (count > lo) {
      const TRect& before = rects.at(static_cast<std::size_t>(count - lo - 1));
      EXPECT_NEAR(r.width / (r.x - before.x), 0.8, 0.01) << "count " << count;
    }
  }
}

}  // namespace
