// The chart as painted in the "Verdeling" window, read back pixel by pixel:
// the bars of the asked range in the icon's red and the others grey, each
// bar filling its slot and standing as high as its probability; a narrow
// normal curve stays below the title; and the window's SVG export holds
// the same bars in the same colours.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/T_VerdelingWindow.h"
#include "core/T_MainWindow.h"
#include "gui/GrafiekWidget.h"
#include "gui/Opslaan.h"
#include "gui/VerdelingVenster.h"
#include "tests/app/MainWindowFixture.h"
#include "verdeling/Inhoud.h"

namespace {

const QRgb kRed = qRgb(0xFF, 0x00, 0x00);  // the "r" of the icon
const QRgb kGrey = qRgb(0xA8, 0xA8, 0xA8);

// Binomial(20, 0.3) by its formula: C(20, i) 0.3^i 0.7^(20 - i).
double Binomial20(int i) {
  double c = 1;
  for (int j = 1; j <= i; ++j) c = c * (20 - i + j) / j;
  return c * std::pow(0.3, i) * std::pow(0.7, 20 - i);
}

// A bar as found in the picture: a run of one colour in the row just above
// the x axis, and how high it stands there.
struct TBar {
  int left, width, height;
  QRgb colour;
  double Centre() const { return left + width / 2.0; }
};

// The row of the x axis: the lowest row with a black run across most of
// the width.
int AxisRow(const QImage& Image) {
  for (int y = Image.height() - 1; y >= 0; --y) {
    int run = 0, longest = 0;
    for (int x = 0; x < Image.width(); ++x) {
      run = Image.pixel(x, y) == qRgb(0, 0, 0) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest > Image.width() / 2) return y;
  }
  return -1;
}

std::vector<TBar> Bars(const QImage& Image) {
  const int axis = AxisRow(Image);
  std::vector<TBar> bars;
  if (axis < 2) return bars;
  const int y = axis - 2;
  for (int x = 0; x < Image.width();) {
    const QRgb c = Image.pixel(x, y);
    if (c != kRed && c != kGrey) {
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
// (the distance of neighbouring bars) per count beside it.
std::map<int, TBar> BarsByCount(const std::vector<TBar>& Bars, int Mode, double& Slot) {
  std::map<int, TBar> byCount;
  if (Bars.size() < 2) return byCount;
  std::vector<double> gaps;
  for (std::size_t j = 1; j < Bars.size(); ++j)
    gaps.push_back(Bars[j].Centre() - Bars[j - 1].Centre());
  std::sort(gaps.begin(), gaps.end());
  Slot = gaps.front();
  const TBar& top = *std::max_element(
      Bars.begin(), Bars.end(), [](const TBar& a, const TBar& b) { return a.height < b.height; });
  for (const TBar& b : Bars)
    byCount[Mode + static_cast<int>(std::lround((b.Centre() - top.Centre()) / Slot))] = b;
  return byCount;
}

class GrafiekPixelTest : public MainWindowTest {
 protected:
  TVerdelingVenster* Open(const QString& N, const QString& K, const QString& P,
                          std::initializer_list<int> Checked) {
    Activate(Window);
    Bereken(N, K, P, Checked);
    Menu("&Grafiek en tabel");
    auto* main = dynamic_cast<T_MainWindow*>(G_Application.MainWindow);
    auto* venster =
        main ? dynamic_cast<TVerdelingVenster*>(Widget(main->Verdeling->HWindow)) : nullptr;
    if (venster) {
      venster->Tabs()->setCurrentWidget(venster->Grafiek());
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
