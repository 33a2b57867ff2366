// Where a window goes beside another on the screen.
#pragma once

#include <QRect>
#include <QSize>

// The frame of a window of size Gewenst (its frame included) beside Naast
// (another window's frame) on Scherm (the screen's available geometry):
// right of it when it fits there, else left of it, else on the side with
// more room, shrunk to that room down to Minimum; never larger than the
// screen, and always wholly on it. Top aligned with Naast where it can be.
QRect PlaatsNaast(const QRect& Naast, QSize Gewenst, QSize Minimum, const QRect& Scherm);
