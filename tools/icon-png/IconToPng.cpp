// Writes the program's icon as a PNG file, for installing it in the
// desktop's icon theme.
#include <cstdio>

#include <QImage>

#include "resources/Resources.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  QImage image(ICO_MAINWIN_Template.Xpm);
  if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
