#include "gui/Kleuren.h"

#include <cstring>
#include <sstream>
#include <string>

#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace {

// The colour of the key Key in the colour table of an XPM image ("r c
// #FF0000"), or an invalid colour.
QColor XpmKleur(const char* const* Xpm, const char* Key) {
  if (!Xpm || !Xpm[0]) return {};
  int width = 0, height = 0, colours = 0, perPixel = 0;
  std::istringstream head(Xpm[0]);
  if (!(head >> width >> height >> colours >> perPixel)) return {};
  const std::size_t keyLength = std::strlen(Key);
  for (int i = 1; i <= colours && Xpm[i]; ++i) {
    const std::string line = Xpm[i];
    if (line.size() <= keyLength || line.compare(0, keyLength, Key) != 0) continue;
    const std::size_t hash = line.find(" c #", keyLength);
    if (hash != std::string::npos) return QColor(QString::fromStdString(line.substr(hash + 3)));
  }
  return {};
}

}  // namespace

QColor IcoonRood() {
  static const QColor red = [] {
    const TIconTemplate* icon = KVTResources().FindIcon(ICO_MAINWIN);
    const QColor fromIcon = icon ? XpmKleur(icon->Xpm, "r") : QColor();
    return fromIcon.isValid() ? fromIcon : QColor(0xFF, 0x00, 0x00);
  }();
  return red;
}

QColor StaafGrijs() { return QColor(0xA8, 0xA8, 0xA8); }

QColor KrommeKleur() { return QColor(0x00, 0x00, 0x00); }

QColor GebiedKleur() { return QColor(0x00, 0x80, 0x80, 0x70); }
