// Dialog units: a horizontal unit is a quarter of the dialog font's average
// character width, a vertical unit an eighth of its character height.
#pragma once

#include <QFont>
#include <QRect>

struct TDialogUnits {
  int BaseX;  // average character width in pixels
  int BaseY;  // character height in pixels

  explicit TDialogUnits(const QFont& Font);
  int X(int Units) const;
  int Y(int Units) const;
  QRect Rect(int x, int y, int cx, int cy) const;
};
