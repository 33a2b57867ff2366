/*
 * Turns the surface's calls into QPainter calls, first converting the program's own colours,
 * rectangles, points and UTF-8 text to Qt's types. The painter belongs to the caller: its state is
 * saved on construction and restored on destruction, so this object must go before the painter
 * ends. In between, the methods share that painter: each one that strokes or writes sets its own
 * pen, Veelhoek clears the brush again and Tekst puts the plain font back. A clip set by Knip
 * stays in force across calls until it is replaced or lifted.
 */
#include "gui/QtTekenaar.h"

#include <algorithm>

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

namespace {

QColor Colour(T_Kleur K) { return QColor(K.r, K.g, K.b, K.a); }

QRectF Rect(const T_Rechthoek& R) { return QRectF(R.x, R.y, R.breedte, R.hoogte); }

QString Text(std::string_view Utf8) {
  return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

QPolygonF Polygon(const std::vector<T_Xy>& P) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(P.size()));
  for (const T_Xy& p : P) polygon << QPointF(p.x, p.y);
  return polygon;
}

QFont Bold(QFont Font) {
  Font.setBold(true);
  return Font;
}

// Uitlijning is a set of bits, one horizontal and one vertical choice combined: Links | MiddenV
// gives AlignLeft | AlignVCenter.
Qt::Alignment Alignment(unsigned Uitlijning) {
  Qt::Alignment a;
  if (Uitlijning & Links) a |= Qt::AlignLeft;
  if (Uitlijning & MiddenH) a |= Qt::AlignHCenter;
  if (Uitlijning & Rechts) a |= Qt::AlignRight;
  if (Uitlijning & Boven) a |= Qt::AlignTop;
  if (Uitlijning & MiddenV) a |= Qt::AlignVCenter;
  return a;
}

}  // namespace

// boldMetrics_ is built from bold_, so bold_ must stay declared before it in the class: members
// are initialised in order of declaration, not in the order of this list.
T_QtTekenaar::T_QtTekenaar(QPainter& Painter, const QFont& Font)
    : painter_(Painter),
      font_(Font),
      bold_(Bold(Font)),
      metrics_(Font, Painter.device()),
      boldMetrics_(bold_, Painter.device()) {
  painter_.save();
  painter_.setFont(font_);
}

T_QtTekenaar::~T_QtTekenaar() { painter_.restore(); }

double T_QtTekenaar::Hoogte(bool Vet) const { return Metrics(Vet).height(); }

double T_QtTekenaar::Regelafstand(bool Vet) const { return Metrics(Vet).lineSpacing(); }

double T_QtTekenaar::Breedte(std::string_view Tekst, bool Vet) const {
  return Metrics(Vet).horizontalAdvance(Text(Tekst));
}

std::string T_QtTekenaar::Ingekort(const std::string& Tekst, double Breedte, bool Vet) const {
  return Metrics(Vet).elidedText(Text(Tekst), Qt::ElideRight, Breedte).toStdString();
}

double T_QtTekenaar::PixelVerhouding() const {
  return painter_.device() ? painter_.device()->devicePixelRatioF() : 1.0;
}

void T_QtTekenaar::Rechthoek(const T_Rechthoek& R, T_Kleur Kleur) {
  painter_.fillRect(Rect(R), Colour(Kleur));
}

void T_QtTekenaar::Veelhoek(const std::vector<T_Xy>& Punten, T_Kleur Kleur) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Colour(Kleur));
  painter_.drawPolygon(Polygon(Punten));
  painter_.setBrush(Qt::NoBrush);
}

void T_QtTekenaar::Lijn(T_Xy Van, T_Xy Tot, T_Kleur Kleur, double Dikte) {
  painter_.setPen(QPen(Colour(Kleur), Dikte));
  painter_.drawLine(QPointF(Van.x, Van.y), QPointF(Tot.x, Tot.y));
}

void T_QtTekenaar::Kromme(const std::vector<T_Xy>& Punten, T_Kleur Kleur, double Dikte) {
  const QPolygonF curve = Polygon(Punten);
  QPen pen(Colour(Kleur), Dikte);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  painter_.setPen(pen);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  // In short pieces: the antialiased stroke of one long polyline costs
  // several times as much as that of its pieces, which meet seamlessly
  // with round caps.
  constexpr int piece = 32;
  // A piece takes up to 33 points but the step is 32, so neighbours share an end point: 70 points
  // give 0-32, 32-64 and 64-69. Testing i + 1 prevents a last piece of one point; a curve of fewer
  // than two points draws nothing.
  for (int i = 0; i + 1 < curve.size(); i += piece)
    painter_.drawPolyline(curve.constData() + i,
                          std::min(piece + 1, static_cast<int>(curve.size()) - i));
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void T_QtTekenaar::Tekst(const T_Rechthoek& Vak, unsigned Uitlijning, const std::string& Tekst,
                         bool Vet, T_Kleur Kleur, bool Staand) {
  painter_.setFont(Vet ? bold_ : font_);
  painter_.setPen(Colour(Kleur));
  if (!Staand) {
    painter_.drawText(Rect(Vak), Alignment(Uitlijning), Text(Tekst));
  } else {
    painter_.save();
    // The origin moves to the middle of Vak's left edge and the axes turn a quarter anticlockwise,
    // so that x runs up and y to the right. Width and height therefore change places: a Vak 20
    // wide and 100 high becomes the rectangle (-50, 0, 100, 20).
    painter_.translate(Vak.x, Vak.MiddenY());
    painter_.rotate(-90);
    painter_.drawText(QRectF(-Vak.hoogte / 2, 0, Vak.hoogte, Vak.breedte), Alignment(Uitlijning),
                      Text(Tekst));
    painter_.restore();
  }
  painter_.setFont(font_);
}

void T_QtTekenaar::Knip(const T_Rechthoek* R) {
  if (R)
    painter_.setClipRect(Rect(*R));
  else
    painter_.setClipping(false);
}
