// kansberekening run as a program: --help and --version without a window,
// usage errors in one line, and no display said in Dutch instead of an
// abort in Qt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/tools/RunProgram.h"

namespace {

// Without any display: what needs no window must work all the same.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
  }
  static ProgramRun Run(const std::vector<std::string>& Args) {
    return RunProgram(KVT_GUI_PROGRAM, Args);
  }
};

constexpr const char* kVersion = "kansberekening 1.0 (KVT v1.0)\nLicentie: MIT\n";
constexpr const char* kTry = "; probeer 'kansberekening --help'\n";

struct AnswerCase {
  std::vector<std::string> args;
  const char* out;  // the whole output, or its first line for the help text
};

TEST_F(CommandLineTest, HelpAndVersionPrintAndExitWithoutAWindow) {
  const std::string help = "gebruik: kansberekening [Qt-opties]\n";
  for (const AnswerCase& c :
       std::vector<AnswerCase>{{{"--help"}, help.c_str()},
                               {{"-h"}, help.c_str()},
                               {{"--version"}, kVersion},
                               {{"-V"}, kVersion},
                               {{"-style", "fusion", "--version"}, kVersion}}) {
    const ProgramRun run = Run(c.args);
    EXPECT_EQ(run.Status, 0) << c.args.front();
    EXPECT_EQ(run.Err, "") << c.args.front();
    EXPECT_EQ(run.Out.substr(0, std::string(c.out).size()), c.out) << c.args.front();
  }
  // The help text names the options and the exit statuses.
  const std::string text = Run({"--help"}).Out;
  for (const char* part : {"--help", "--version", "-platform", "64", "69", "kvt-calc", "F1"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

struct UsageCase {
  std::vector<std::string> args;
  std::string err;
};

TEST_F(CommandLineTest, UsageErrorIsOneLineAndStatus64) {
  for (const UsageCase& c : std::vector<UsageCase>{
           {{"--onbekend"}, "kansberekening: onbekende optie '--onbekend'" + std::string(kTry)},
           {{"-x"}, "kansberekening: onbekende optie '-x'" + std::string(kTry)},
           {{"rijen.csv"}, "kansberekening: onverwacht argument 'rijen.csv'" + std::string(kTry)},
           {{"--a\nb\x1b[2J"},
            "kansberekening: onbekende optie '--a\\x0ab\\x1b[2J'" + std::string(kTry)},
           {{"-platform"},
            "kansberekening: optie '-platform' heeft een waarde nodig" + std::string(kTry)}}) {
    const ProgramRun run = Run(c.args);
    EXPECT_EQ(run.Status, 64) << c.args.front();
    EXPECT_EQ(run.Out, "") << c.args.front();
    EXPECT_EQ(run.Err, c.err);
  }
}

TEST_F(CommandLineTest, NoDisplayIsAMessageAndStatus69) {
  const std::string message = "kansberekening: geen beeldscherm gevonden";
  ProgramRun run = Run({});
  EXPECT_EQ(run.Status, 69);
  EXPECT_EQ(run.Err.rfind(message, 0), 0u) << run.Err;
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;

  // A display that is named but cannot be reached: Qt would abort.
  setenv("DISPLAY", ":4711", 1);
  run = Run({});
  EXPECT_EQ(run.Status, 69);
  EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
}

TEST_F(CommandLineTest, AFailedWriteOfTheHelpIsNotSuccess) {
  const ProgramRun run =
      RunProgram("/bin/sh", {"-c", "exec \"$0\" --help > /dev/full", KVT_GUI_PROGRAM});
  EXPECT_EQ(run.Status, 74);
  EXPECT_EQ(run.Err, "kansberekening: de uitvoer kan niet geschreven worden\n");
}

}  // namespace
