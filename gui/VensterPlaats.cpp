#include "gui/VensterPlaats.h"

#include <algorithm>

namespace {

// The gap between the two windows.
constexpr int C_Tussenruimte = 8;

}  // namespace

QRect PlaatsNaast(const QRect& Naast, QSize Gewenst, QSize Minimum, const QRect& Scherm) {
  const int height = std::min(Gewenst.height(), Scherm.height());
  const int roomRight = Scherm.right() - (Naast.right() + C_Tussenruimte);
  const int roomLeft = (Naast.left() - C_Tussenruimte) - Scherm.left();
  int width = std::min(Gewenst.width(), Scherm.width());
  int x = 0;
  if (width <= roomRight) {
    x = Naast.right() + 1 + C_Tussenruimte;
  } else if (width <= roomLeft) {
    x = Naast.left() - C_Tussenruimte - width;
  } else {
    // Shrunk to the larger side, as far as the minimum lets it; what does
    // not fit then covers part of the other window.
    const bool right = roomRight >= roomLeft;
    const int room = std::max(right ? roomRight : roomLeft, 0);
    width = std::max(std::min(width, room), std::min(Minimum.width(), width));
    x = right ? Naast.right() + 1 + C_Tussenruimte : Naast.left() - C_Tussenruimte - width;
  }
  x = std::clamp(x, Scherm.left(), Scherm.right() + 1 - width);
  const int y = std::clamp(Naast.top(), Scherm.top(), Scherm.bottom() + 1 - height);
  return {x, y, width, height};
}
