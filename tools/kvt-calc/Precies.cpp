#include "tools/kvt-calc/Precies.h"

#include <cstdio>

std::string PreciesText(Extended Value) {
  char text[64];
  const int len = std::snprintf(text, sizeof text, "%.20Le", Value);
  return std::string(text, len > 0 ? std::size_t(len) : 0);
}
