#include "gui/GrafiekTekening.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "gui/Kleuren.h"
#include "verdeling/As.h"
#include "verdeling/Inhoud.h"
#include "verdeling/Omtrek.h"

namespace {

QString Tekst(const std::string& Text) { return QString::fromStdString(Text); }

// The plot area and its scales: x in counts, y in probability.
struct TSchaal {
  QRectF plot;
  double xVan, xTot, yTot;
  double X(double x) const { return plot.left() + (x - xVan) / (xTot - xVan) * plot.width(); }
  double Y(double y) const { return plot.bottom() - y / yTot * plot.height(); }
};

// The widest text of an axis's tick labels.
double BreedsteTekst(const QFontMetricsF& Metrics, const T_As& As) {
  double widest = 0;
  for (const std::string& text : As.teksten)
    widest = std::max(widest, Metrics.horizontalAdvance(Tekst(text)));
  return widest;
}

// Steps side by side from Left on, each Width wide and Height(j) high,
// filled as one polygon: far faster than a rectangle each.
template <class THeight>
void FillSteps(QPainter& Painter, const TSchaal& S, double Left, double Width, int Count,
               THeight Height, const QColor& Colour) {
  QPolygonF steps;
  steps.reserve(2 * Count + 2);
  steps << QPointF(Left, S.plot.bottom());
  for (int j = 0; j < Count; ++j) {
    const double top = S.Y(static_cast<double>(Height(j)));
    steps << QPointF(Left + j * Width, top) << QPointF(Left + (j + 1) * Width, top);
  }
  steps << QPointF(Left + Count * Width, S.plot.bottom());
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Colour);
  Painter.drawPolygon(steps);
  Painter.setBrush(Qt::NoBrush);
}

// While every count has a device pixel of its own it has a bar of its own;
// with more counts than pixel columns they join into the outline of the
// largest bar per column (each column then holds at least one count).
constexpr double C_SmalsteStaaf = 1.0;
// Bars this wide (device-independent pixels) and more have a gap between.
constexpr double C_StaafMetTussenruimte = 6.0;

void TekenStaven(QPainter& Painter, const TSchaal& S, const T_Inhoud& I, double Dpr) {
  const double slot = S.plot.width() / (S.xTot - S.xVan);
  const int counts = static_cast<int>(I.staven.size());
  if (slot >= C_StaafMetTussenruimte) {
    const double width = slot * 0.8;
    for (int j = 0; j < counts; ++j) {
      const Longint i = I.getoond.lo + j;
      const double top = S.Y(static_cast<double>(I.staven[static_cast<std::size_t>(j)]));
      const QRectF bar(S.X(i) - width / 2, top, width, S.plot.bottom() - top);
      Painter.fillRect(bar, I.gearceerd.Bevat(i) ? IcoonRood() : StaafGrijs());
    }
  } else if (slot * Dpr >= C_SmalsteStaaf) {
    // Bars that touch: each colour's bars as one row of steps, count i
    // from i - 0.5 to i + 0.5.
    auto bar = [&I](bool Rood) {
      return [&I, Rood](int j) {
        return I.gearceerd.Bevat(I.getoond.lo + j) == Rood ? I.staven[static_cast<std::size_t>(j)]
                                                           : Extended(0);
      };
    };
    const double left = S.X(I.getoond.lo - 0.5);
    FillSteps(Painter, S, left, slot, counts, bar(false), StaafGrijs());
    FillSteps(Painter, S, left, slot, counts, bar(true), IcoonRood());
  } else {
    const int columns = std::max(1, static_cast<int>(std::ceil(S.plot.width() * Dpr)));
    const std::vector<T_Kolom> outline =
        Omtrek(I.staven, I.getoond, I.gearceerd, I.xVan, I.xTot, columns);
    const double width = S.plot.width() / columns;
    FillSteps(
        Painter, S, S.plot.left(), width, columns, [&outline](int c) { return outline[c].grijs; },
        StaafGrijs());
    FillSteps(
        Painter, S, S.plot.left(), width, columns, [&outline](int c) { return outline[c].rood; },
        IcoonRood());
  }
}

// The density from Van to Tot: the content's points between them, the two
// ends, and the peak at mu when it lies between, rising in x. The peak
// keeps a curve narrower than the points' spacing from vanishing.
QPolygonF KrommeTussen(const TSchaal& S, const T_NormaleKromme& K, Extended Van, Extended Tot) {
  auto point = [&S, &K](Extended x) {
    return QPointF(S.X(static_cast<double>(x)),
                   S.Y(static_cast<double>(NormaleDichtheid(x, K.mu, K.sigma))));
  };
  QPolygonF curve;
  curve.reserve(static_cast<int>(K.punten.size()) + 3);
  curve << point(Van);
  bool peak = !(Van < K.mu && K.mu < Tot);
  for (const T_Punt& p : K.punten) {
    if (!(p.x > Van && p.x < Tot)) continue;
    if (!peak && p.x >= K.mu) {
      if (p.x > K.mu) curve << point(K.mu);
      peak = true;
    }
    curve << QPointF(S.X(static_cast<double>(p.x)), S.Y(static_cast<double>(p.y)));
  }
  if (!peak) curve << point(K.mu);
  curve << point(Tot);
  return curve;
}

// The area the method integrates, under the density: behind the bars, so
// it shows where the curve stands in for them.
void TekenGebied(QPainter& Painter, const TSchaal& S, const T_NormaleKromme& K) {
  if (!K.aanwezig || K.gebiedLeeg || !(K.gebiedVan < K.gebiedTot)) return;
  QPolygonF area = KrommeTussen(S, K, K.gebiedVan, K.gebiedTot);
  area.prepend(QPointF(area.first().x(), S.plot.bottom()));
  area << QPointF(area.last().x(), S.plot.bottom());
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(GebiedKleur());
  Painter.drawPolygon(area);
  Painter.setBrush(Qt::NoBrush);
}

// The density of a normal approximation, over the bars.
void TekenKromme(QPainter& Painter, const TSchaal& S, const T_NormaleKromme& K) {
  if (!K.aanwezig || K.punten.size() < 2) return;
  const QPolygonF curve = KrommeTussen(S, K, K.punten.front().x, K.punten.back().x);
  QPen pen(KrommeKleur(), 1.5);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  Painter.setPen(pen);
  Painter.setRenderHint(QPainter::Antialiasing, true);
  // In short pieces: the antialiased stroke of one long polyline costs
  // several times as much as that of its pieces, which meet seamlessly
  // with round caps.
  constexpr int piece = 32;
  for (int i = 0; i + 1 < curve.size(); i += piece)
    Painter.drawPolyline(curve.constData() + i,
                         std::min(piece + 1, static_cast<int>(curve.size()) - i));
  Painter.setRenderHint(QPainter::Antialiasing, false);
}

// One line below the axis label naming what each colour stands for; left
// out when it does not fit the width.
void TekenLegenda(QPainter& Painter, const QFontMetricsF& Metrics, const QRectF& Regel,
                  const T_Inhoud& I) {
  struct TItem {
    QColor Kleur;
    bool Lijn;  // a line for the curve, a filled square otherwise
    const char* Tekst;
  };
  std::vector<TItem> items;
  if (!I.gearceerd.Leeg()) items.push_back({IcoonRood(), false, "gevraagd bereik"});
  items.push_back({StaafGrijs(), false, "overige aantallen"});
  if (I.kromme.aanwezig) {
    items.push_back({KrommeKleur(), true, "normale benadering"});
    if (!I.kromme.gebiedLeeg) items.push_back({GebiedKleur(), false, "geïntegreerd gebied"});
  }
  const double swatch = std::round(Metrics.height() * 0.7);
  const double gap = Metrics.horizontalAdvance(QLatin1Char(' '));
  double width = 0;
  for (const TItem& item : items)
    width += swatch + gap + Metrics.horizontalAdvance(QString::fromUtf8(item.Tekst)) + 3 * gap;
  width -= 3 * gap;
  if (width > Regel.width()) return;
  double x = Regel.center().x() - width / 2;
  const double middle = Regel.center().y();
  for (const TItem& item : items) {
    const QRectF box(x, middle - swatch / 2, swatch, swatch);
    if (item.Lijn) {
      Painter.setPen(QPen(item.Kleur, 1.5));
      Painter.drawLine(QPointF(box.left(), middle), QPointF(box.right(), middle));
    } else {
      Painter.fillRect(box, item.Kleur);
    }
    x += swatch + gap;
    const QString text = QString::fromUtf8(item.Tekst);
    Painter.setPen(Qt::black);
    Painter.drawText(QRectF(x, Regel.top(), Metrics.horizontalAdvance(text) + gap, Regel.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    x += Metrics.horizontalAdvance(text) + 3 * gap;
  }
}

}  // namespace

void TekenGrafiek(QPainter& Painter, const QRectF& Vlak, const T_Inhoud& I, const QFont& Font) {
  Painter.save();
  Painter.fillRect(Vlak, Qt::white);
  Painter.setFont(Font);
  QFont bold = Font;
  bold.setBold(true);
  const QFontMetricsF metrics(Font, Painter.device());
  const QFontMetricsF boldMetrics(bold, Painter.device());
  const double line = metrics.lineSpacing();
  const double margin = std::round(metrics.height() * 0.75);
  const double tick = std::round(metrics.height() * 0.35);
  const double dpr = Painter.device() ? Painter.device()->devicePixelRatioF() : 1.0;

  // The title lines, the first in bold, each cut to the width.
  double y = Vlak.top() + margin;
  for (std::size_t l = 0; l < I.titel.size(); ++l) {
    const QFontMetricsF& m = l == 0 ? boldMetrics : metrics;
    Painter.setFont(l == 0 ? bold : Font);
    const QString text = m.elidedText(Tekst(I.titel[l]), Qt::ElideRight, Vlak.width() - 2 * margin);
    Painter.setPen(Qt::black);
    Painter.drawText(QRectF(Vlak.left() + margin, y, Vlak.width() - 2 * margin, m.height()),
                     Qt::AlignHCenter | Qt::AlignTop, text);
    y += m.lineSpacing();
  }
  Painter.setFont(Font);
  const double plotTop = y + margin;

  // The y ticks as many as fit one to three lines of text apart; their
  // labels decide the left edge of the plot.
  const double yTot = std::max(static_cast<double>(I.hoogste), 1e-300);
  // Tick, labels, axis label, legend.
  const double bottomSpace = tick + line + line + line * 1.25 + margin;
  const double plotHeight = Vlak.bottom() - bottomSpace - plotTop;
  const T_As yAs = AsIndeling(0, static_cast<Extended>(yTot),
                              std::max(2, static_cast<int>(plotHeight / (line * 2.5))));
  const double yLabels = BreedsteTekst(metrics, yAs);
  const double left = Vlak.left() + margin + line + tick + yLabels + tick;
  // Room on the right for half of the last x label.
  const double xLabelGuess = metrics.horizontalAdvance(QString::number(I.getoond.hi)) + line;
  const double right = Vlak.right() - std::max(margin, xLabelGuess / 2);
  if (plotHeight < line || right - left < line || I.xTot <= I.xVan) {
    Painter.restore();
    return;
  }
  const double yTop =
      std::max(yTot, yAs.waarden.empty() ? 0.0 : static_cast<double>(yAs.waarden.back()));
  const TSchaal S{QRectF(QPointF(left, plotTop), QPointF(right, plotTop + plotHeight)),
                  static_cast<double>(I.xVan), static_cast<double>(I.xTot), yTop * 1.04};

  // Grid lines at the y ticks, the integrated area, the bars and the curve
  // over them.
  const QColor gridColour(0xE4, 0xE4, 0xE4);
  Painter.setPen(QPen(gridColour, 1));
  for (Extended v : yAs.waarden)
    if (v > 0)
      Painter.drawLine(QPointF(S.plot.left(), S.Y(static_cast<double>(v))),
                       QPointF(S.plot.right(), S.Y(static_cast<double>(v))));
  TekenGebied(Painter, S, I.kromme);
  TekenStaven(Painter, S, I, dpr);
  TekenKromme(Painter, S, I.kromme);

  // The axes with their ticks and labels.
  Painter.setPen(QPen(Qt::black, 1));
  Painter.drawLine(S.plot.bottomLeft(), S.plot.bottomRight());
  Painter.drawLine(S.plot.bottomLeft(), S.plot.topLeft());
  for (std::size_t t = 0; t < yAs.waarden.size(); ++t) {
    const double ty = S.Y(static_cast<double>(yAs.waarden[t]));
    Painter.drawLine(QPointF(S.plot.left() - tick, ty), QPointF(S.plot.left(), ty));
    Painter.drawText(QRectF(S.plot.left() - tick - tick - yLabels, ty - line / 2, yLabels, line),
                     Qt::AlignRight | Qt::AlignVCenter, Tekst(yAs.teksten[t]));
  }
  // The x ticks far enough apart for their labels; counts step by at least 1.
  const double xLabelWidth = std::max(metrics.horizontalAdvance(QString::number(I.getoond.hi)),
                                      metrics.horizontalAdvance(QString::number(I.getoond.lo)));
  const T_As xAs = AsIndeling(
      I.xVan, I.xTot, std::max(1, static_cast<int>(S.plot.width() / (xLabelWidth + 2 * line))), 1);
  for (std::size_t t = 0; t < xAs.waarden.size(); ++t) {
    const double tx = S.X(static_cast<double>(xAs.waarden[t]));
    Painter.drawLine(QPointF(tx, S.plot.bottom()), QPointF(tx, S.plot.bottom() + tick));
    Painter.drawText(QRectF(tx - xLabelWidth, S.plot.bottom() + tick, 2 * xLabelWidth, line),
                     Qt::AlignHCenter | Qt::AlignTop, Tekst(xAs.teksten[t]));
  }
  // The axis labels: below the x labels, and upright left of the y labels.
  Painter.drawText(QRectF(S.plot.left(), S.plot.bottom() + tick + line, S.plot.width(), line),
                   Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(I.xLabel));
  Painter.save();
  Painter.translate(Vlak.left() + margin, S.plot.center().y());
  Painter.rotate(-90);
  Painter.drawText(QRectF(-S.plot.height() / 2, 0, S.plot.height(), line),
                   Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(I.yLabel));
  Painter.restore();
  TekenLegenda(Painter, metrics,
               QRectF(Vlak.left() + margin, S.plot.bottom() + tick + line * 2.25,
                      Vlak.width() - 2 * margin, line),
               I);
  Painter.restore();
}
