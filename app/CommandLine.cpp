#include "app/CommandLine.h"

#include <string_view>

namespace {

// Qt's own options (QGuiApplication, QApplication, the X11 and Wayland
// platforms); they go on to Qt unchanged.
constexpr std::string_view C_QtWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title"};
constexpr std::string_view C_QtWithoutValue[] = {"reverse", "widgetcount", "nograb", "dograb",
                                                 "sync"};

bool In(std::string_view Name, const auto& Names) {
  for (std::string_view name : Names)
    if (Name == name) return true;
  return false;
}

TCommandLine UsageError(const std::string& What) {
  return {TCommandAction::UsageError,
          "kansberekening: " + What + "; probeer 'kansberekening --help'"};
}

// An argument as the message shows it, in quotes: a control character
// as \xHH, so that the message stays one line and the terminal is not
// driven by it.
std::string Quoted(std::string_view Arg) {
  static constexpr char C_Hex[] = "0123456789abcdef";
  std::string quoted = "'";
  for (unsigned char c : Arg) {
    if (c < 0x20 || c == 0x7f) {
      quoted += "\\x";
      quoted += C_Hex[c >> 4];
      quoted += C_Hex[c & 15];
    } else {
      quoted += char(c);
    }
  }
  return quoted + "'";
}

bool Set(const char* Value) { return Value && *Value; }

}  // namespace

TCommandLine ReadCommandLine(int argc, const char* const argv[],
                             const std::function<const char*(const char*)>& GetEnv) {
  bool platformGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return {TCommandAction::Help, {}};
    if (arg == "--version" || arg == "-V") return {TCommandAction::Version, {}};
    if (arg.size() < 2 || arg[0] != '-') return UsageError("onverwacht argument " + Quoted(arg));
    // Qt takes -name and --name alike.
    std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
    if (In(name, C_QtWithoutValue)) continue;
    if (!In(name, C_QtWithValue)) return UsageError("onbekende optie " + Quoted(arg));
    if (i + 1 >= argc) return UsageError("optie '" + std::string(arg) + "' heeft een waarde nodig");
    if (name == "platform") platformGiven = true;
    ++i;
  }
  if (!platformGiven && !Set(GetEnv("DISPLAY")) && !Set(GetEnv("WAYLAND_DISPLAY")) &&
      !Set(GetEnv("QT_QPA_PLATFORM")))
    return {TCommandAction::NoDisplay,
            "kansberekening: geen beeldscherm gevonden (DISPLAY, WAYLAND_DISPLAY en "
            "QT_QPA_PLATFORM zijn niet gezet); kvt-calc rekent zonder venster"};
  return {TCommandAction::Run, {}};
}

const char* const C_GuiHelpText =
    "gebruik: kansberekening [Qt-opties]\n"
    "         kansberekening --help | --version\n"
    "\n"
    "Kansberekening bij steekproef: het venster \"Kansberekening\" berekent de\n"
    "kans op k elementen met een eigenschap in een steekproef van n elementen\n"
    "uit een populatie van N, met p de kans op de eigenschap. F1 in het\n"
    "programma opent de handleiding. Zonder venster rekent kvt-calc\n"
    "(man kvt-calc).\n"
    "\n"
    "  -h, --help      deze tekst\n"
    "  -V, --version   de versie\n"
    "\n"
    "Qt-opties, zoals -platform NAAM, -style NAAM en -reverse, gaan naar Qt.\n"
    "Afsluitcode: 0 goed, 64 verkeerd gebruik, 69 geen beeldscherm,\n"
    "74 uitvoer niet geschreven.\n";

const char* const C_GuiVersionText = "kansberekening 1.0 (KVT v1.0)\n"
                                     "Licentie: MIT\n";
