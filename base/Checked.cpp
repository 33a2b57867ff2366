/*
 * Ends the program through _Exit, which need not flush streams, hence the fflush.
 */
#include "base/Checked.h"

#include <cstdio>
#include <cstdlib>

void IntegerOverflow() {
  std::fputs("Kansberekening: fatale fout 215: overloop in gehele rekenkunde "
             "(arithmetic overflow)\n",
             stderr);
  std::fflush(stderr);
  std::_Exit(215);
}
