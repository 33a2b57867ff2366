// The GUI program's command line: --help and --version are answered
// without a window, Qt's own options go on to Qt, anything else is a
// usage error; and without a display the program says so instead of
// letting Qt abort.
#pragma once

#include <functional>
#include <string>

enum class TCommandAction { Run, Help, Version, UsageError, NoDisplay };

struct TCommandLine {
  TCommandAction Action = TCommandAction::Run;
  // The message for UsageError and NoDisplay, one line without its end.
  std::string Message;
};

// GetEnv gives an environment variable's value, or null.
TCommandLine ReadCommandLine(int argc, const char* const argv[],
                             const std::function<const char*(const char*)>& GetEnv);

extern const char* const C_GuiHelpText;
extern const char* const C_GuiVersionText;

// Exit statuses beside 0.
inline constexpr int C_ExitUsage = 64;      // wrong usage
inline constexpr int C_ExitNoDisplay = 69;  // no display to open the window on
inline constexpr int C_ExitOutput = 74;     // --help or --version not written
