#include "tools/kvt-calc/SystemError.h"

#include <cerrno>
#include <cstring>

std::string SystemErrorText(int Errno) {
  switch (Errno) {
    case ENOSPC: return "geen ruimte meer op het apparaat";
    case EDQUOT: return "schijfquotum overschreden";
    case EFBIG: return "bestand te groot";
    case EPIPE: return "niemand leest de uitvoer nog";
    case EBADF: return "niet geopend of gesloten";
    case EISDIR: return "is een map";
    case ENOENT: return "bestand bestaat niet";
    case ENOTDIR: return "een deel van het pad is geen map";
    case EACCES:
    case EPERM: return "geen toestemming";
    case EROFS: return "alleen-lezen bestandssysteem";
    case EIO: return "invoer-/uitvoerfout";
    case EAGAIN: return "niet-blokkerend en niets beschikbaar";
    default: return "systeemfout " + std::to_string(Errno) + " (" + std::strerror(Errno) + ")";
  }
}
