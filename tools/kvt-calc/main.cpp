// kvt-calc: the calculator for scripts and batches. It fills the main
// form from its arguments or from CSV and runs "Bereken kans", without a
// window.
#include <iostream>
#include <string>

#include "tools/kvt-calc/Args.h"
#include "tools/kvt-calc/Help.h"
#include "tools/kvt-calc/Run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  Options opts;
  std::string error;
  if (!ParseArgs(argc, argv, opts, error)) {
    std::cerr << "kvt-calc: " << error << '\n' << C_UsageText;
    return 64;
  }
  if (opts.Help) {
    std::cout << C_UsageText << '\n' << C_HelpText;
    return 0;
  }
  if (opts.Version) {
    std::cout << C_VersionText;
    return 0;
  }
  return RunOptions(opts, std::cin, std::cout, std::cerr);
}
