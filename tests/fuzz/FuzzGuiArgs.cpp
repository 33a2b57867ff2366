// The GUI program's command line from any bytes: the input split at null
// bytes gives the arguments, the first byte of the input chooses which of
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are set. Every command line
// ends in exactly one action; a usage error and a missing display are one
// line beginning with "kansberekening: ", and the window is opened only
// with a display or a -platform among the arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const unsigned displays = Size ? Data[0] : 0;
  std::vector<std::string> args{"kansberekening"};
  std::string arg;
  for (std::size_t i = 1; i < Size; ++i) {
    if (Data[i] == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += char(Data[i]);
    }
  }
  if (Size > 1) args.push_back(arg);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);

  const char* const names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  const TCommandLine line =
      ReadCommandLine(int(args.size()), argv.data(), [&](const char* Name) -> const char* {
        for (unsigned i = 0; i < 3; ++i)
          if (std::string(Name) == names[i]) return (displays >> i) & 1 ? ":0" : nullptr;
        return nullptr;
      });

  bool platform = false;
  for (std::size_t i = 1; i < args.size(); ++i)
    if (args[i] == "-platform" || args[i] == "--platform") platform = true;
  switch (line.Action) {
    case TCommandAction::UsageError:
    case TCommandAction::NoDisplay:
      FUZZ_CHECK(line.Message.rfind("kansberekening: ", 0) == 0, "%s", line.Message.c_str());
      FUZZ_CHECK(line.Message.find('\n') == std::string::npos, "%s", line.Message.c_str());
      FUZZ_CHECK(line.Action != TCommandAction::NoDisplay || (displays & 7) == 0,
                 "no display although one is set");
      break;
    case TCommandAction::Run:
      FUZZ_CHECK((displays & 7) != 0 || platform, "a window without a display");
      FUZZ_CHECK(line.Message.empty(), "%s", line.Message.c_str());
      break;
    case TCommandAction::Help:
    case TCommandAction::Version:
      FUZZ_CHECK(line.Message.empty(), "%s", line.Message.c_str());
      break;
  }
  return 0;
}
