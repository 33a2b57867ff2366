/*
 * Turns dialog units into pixels from the measurements of one font.
 */
#include "platform/qt/DialogUnits.h"

#include <QFontMetrics>
#include <QString>

namespace {

// Units * Base / Divisor, rounded to nearest.
int Scale(int Units, int Base, int Divisor) {
  long long product = static_cast<long long>(Units) * Base;
  // With a base of 7 and a divisor of 4, 5 units give (35 + 2) / 4 = 9, and -5 give -9.
  long long half = Divisor / 2;
  return static_cast<int>(product >= 0 ? (product + half) / Divisor : (product - half) / Divisor);
}

}  // namespace

TDialogUnits::TDialogUnits(const QFont& Font) {
  QFontMetrics metrics(Font);
  // The average width over the 52 letters, rounded to nearest.
  int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Dividing by 26 gives twice the average: 390 pixels make 15, and (15 + 1) / 2 = 8.
  BaseX = (letters / 26 + 1) / 2;
  BaseY = metrics.height();
}

int TDialogUnits::X(int Units) const { return Scale(Units, BaseX, 4); }

int TDialogUnits::Y(int Units) const { return Scale(Units, BaseY, 8); }

QRect TDialogUnits::Rect(int x, int y, int cx, int cy) const {
  return QRect(X(x), Y(y), X(cx), Y(cy));
}
