// The colours of the "Verdeling" window, from the program's icon.
#pragma once

#include <QColor>

// The red of the tail probability in the icon: the asked range.
QColor IcoonRood();
// The other bars.
QColor StaafGrijs();
// The normal curve, and the area it integrates (translucent).
QColor KrommeKleur();
QColor GebiedKleur();
