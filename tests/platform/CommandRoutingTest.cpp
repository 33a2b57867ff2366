// The command routing of a dialog window, on a window system that only
// knows which controls exist and which one has the focus. This program
// links no Qt.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TApplication.h"
#include "platform/TControls.h"
#include "platform/TDialog.h"
#include "platform/TResource.h"
#include "platform/TWindowSystem.h"

namespace {

// Makes a handle out of a plain number. The fake system only compares and returns handles, so
// nothing has to exist behind them; 0 stands for no window.
HWND Handle(std::uintptr_t Value) { return reinterpret_cast<HWND>(Value); }

// Differs from the handles that SetUp gives to the controls, so the dialog can't be mistaken for
// one of them.
const HWND dialogHandle = Handle(1);

// Answers questions about controls, push buttons and focus from its public fields, which a test
// sets directly. The other calls do nothing or return a fixed answer, apart from the quit code,
// which is kept for the test to read.
class TFakeSystem final : public TWindowSystem {
 public:
  std::map<int, HWND> Controls;
  std::vector<int> PushButtons;
  HWND Focus = nullptr;
  // Starts at a value that no test expects, so a later 0 proves that PostQuitMessage was called.
  int QuitCode = -100;

  bool GetClassInfo(const char*) override { return true; }
  bool RegisterClass(const TWndClass&) override { return true; }
  HWND CreateDialog(const TResName&, HWND, TWindowsObject*, bool) override { return dialogHandle; }
  int RunModal(HWND) override { return id_Cancel; }
  HWND CreateWindow(const char*, HWND, TWindowsObject*) override { return nullptr; }
  void InvalidateWindow(HWND) override {}
  void EndDialog(HWND, int) override {}
  void DestroyWindow(HWND) override {}
  void ShowWindow(HWND, int) override {}
  // Looks at the id alone, whichever dialog is asked; an id that is not in Controls gives null.
  HWND GetDlgItem(HWND, int Id) override {
    auto control = Controls.find(Id);
    return control == Controls.end() ? nullptr : control->second;
  }
  TControlPeer* GetPeer(HWND) override { return nullptr; }
  bool IsPushButton(HWND Control) override {
    // PushButtons holds ids, so each is translated to its handle before comparing. An id listed
    // there belongs in Controls too, because operator[] adds a null entry for one that is missing.
    for (int id : PushButtons)
      if (Controls[id] == Control) return true;
    return false;
  }
  HWND GetFocus() override { return Focus; }
  void SetFocus(HWND Control) override { Focus = Control; }
  // Returns at once with the last posted code and never calls the function it is given, so a test
  // needs no real event loop.
  int MessageLoop(const std::function<bool()>&) override { return QuitCode; }
  void PostQuitMessage(int ExitCode) override { QuitCode = ExitCode; }
};

using TLog = std::vector<std::pair<std::string, unsigned>>;

// Records every message number that reaches an object.
class TLoggingRadio final : public TRadioButton {
 public:
  TLoggingRadio(TWindowsObject* AParent, int Id, TLog& Log)
      : TRadioButton(AParent, Id), log_(Log) {}
  // Logs before passing the message on, so the log keeps the order in which the objects were
  // reached, even when handling one message sends another.
  bool DispatchMsg(unsigned MsgNumber, TMessage& Msg) override {
    log_.push_back({"radio", MsgNumber});
    return TRadioButton::DispatchMsg(MsgNumber, Msg);
  }

 private:
  TLog& log_;
};

// Binds the help commands and "Bereken kans", as the calculator does.
class TLoggingWindow final : public TDlgWindow {
 public:
  explicit TLoggingWindow(TLog& Log) : TDlgWindow(nullptr, 1), log_(Log) {}
  bool DispatchMsg(unsigned MsgNumber, TMessage& Msg) override {
    // wm_Command is what Send itself dispatches, so it is left out; the log then holds only the
    // messages that the routing makes of it.
    if (MsgNumber != wm_Command) log_.push_back({"window", MsgNumber});
    switch (MsgNumber) {
      case cm_First + 110:
      case cm_First + 111:
      // True ends the handling here. Other numbers, wm_Command included, go on to TDlgWindow,
      // whose routing is under test.
      case id_First + 140: return true;
      default: return TDlgWindow::DispatchMsg(MsgNumber, Msg);
    }
  }

 private:
  TLog& log_;
};

constexpr int radio110 = 110, radio111 = 111, staticText = 105, bereken = 140, stop = 2;

class CommandRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static text has a handle but no object, unlike the two radio buttons. The control 1000
    // hex has an id in the range that the "system control" case expects to be ignored.
    system.Controls = {{radio110, Handle(110)}, {radio111, Handle(111)}, {staticText, Handle(105)},
                       {bereken, Handle(140)},  {stop, Handle(2)},       {0x1000, Handle(0x1000)}};
    system.PushButtons = {bereken, stop};
    SetWindowSystem(&system);
    window = new TLoggingWindow(log);
    new TLoggingRadio(window, radio110, log);
    new TLoggingRadio(window, radio111, log);
    application.Init("test");  // makes no main window of its own
    application.Status = 0;
    // The cancel and close test depends on this: it checks that closing this window clears
    // MainWindow and posts the quit message.
    application.MainWindow = window;
    ASSERT_TRUE(window->Create());
  }
  // The window system is removed last, so it is still installed while Done runs.
  void TearDown() override {
    application.Done();
    Application = nullptr;
    SetWindowSystem(nullptr);
  }
  // Clears the log first, so the result holds just the messages caused by this one command.
  TLog Send(Word Id, HWND Control, Word Code) {
    log.clear();
    TMessage msg = CommandMessage(Id, Control, Code);
    window->DispatchMsg(wm_Command, msg);
    return log;
  }

  TFakeSystem system;
  TApplication application;
  TLog log;
  TLoggingWindow* window = nullptr;
};

// One command as it arrives, the control that has the focus at that moment, and the messages
// expected from it in order.
struct TRouteCase {
  const char* What;
  Word Id;
  std::uintptr_t Control;  // 0: from the menu or the keyboard
  Word Code;
  std::uintptr_t Focus;
  TLog Expected;
};

TEST_F(CommandRoutingTest, RoutesBySource) {
  // A menu command goes to the focused control first and then to the window, both as cm_First +
  // id. A click on radio 110 reaches the radio as nf_First + bn_Clicked and the window as id_First
  // + 110. The code 1000 hex skips the radio, and an empty list means that neither object sees
  // anything.
  const TRouteCase cases[] = {
      {"menu 110 with the focus on radio 110",
       110,
       0,
       0,
       110,
       {{"radio", cm_First + 110}, {"window", cm_First + 110}}},
      {"menu 111 with the focus on radio 110",
       111,
       0,
       0,
       110,
       {{"radio", cm_First + 111}, {"window", cm_First + 111}}},
      {"menu 110 without focus", 110, 0, 0, 0, {{"window", cm_First + 110}}},
      {"click on radio 110",
       110,
       110,
       bn_Clicked,
       110,
       {{"radio", nf_First + bn_Clicked}, {"window", id_First + 110}}},
      {"notification 1000 hex of radio 111", 111, 111, 0x1000, 0, {{"window", id_First + 111}}},
      {"control without object", staticText, 105, 0x2000, 0, {{"window", id_First + staticText}}},
      {"keyboard command with the push button's id",
       bereken,
       0,
       0,
       110,
       {{"window", id_First + bereken}}},
      {"click on the push button", bereken, 140, bn_Clicked, 0, {{"window", id_First + bereken}}},
      {"system command", 0x6000, 0, 0, 110, {}},
      {"system control", 0x1000, 0x1000, bn_Clicked, 0, {}},
  };
  for (const TRouteCase& c : cases) {
    // Set for each case, since the fake keeps its focus between cases; 0 gives a null handle, thus
    // no focus.
    system.Focus = Handle(c.Focus);
    EXPECT_EQ(Send(c.Id, Handle(c.Control), c.Code), c.Expected) << c.What;
  }
}

// "Stop" (the cancel id) closes the main window; its destruction posts the
// quit message with code 0.
TEST_F(CommandRoutingTest, CancelOfTheMainWindowClosesItAndPostsQuit) {
  // First the button's own handle, then a null one, as a cancel from the keyboard has no control.
  for (std::uintptr_t control : {std::uintptr_t(2), std::uintptr_t(0)}) {
    Send(stop, Handle(control), bn_Clicked);
    EXPECT_EQ(application.MainWindow, nullptr);
    EXPECT_EQ(system.QuitCode, 0);
    application.Run();
    EXPECT_EQ(application.Status, 0);
    // Again with a new window, now by the keyboard's cancel command.
    system.QuitCode = -100;
    // The previous window is closed by now, so the next round, and the wm_Close after the loop,
    // each need a new one.
    window = new TLoggingWindow(log);
    application.MainWindow = window;
    ASSERT_TRUE(window->Create());
  }
  // A direct wm_Close must end in the same way as the cancel command.
  TMessage close;
  window->DispatchMsg(wm_Close, close);
  EXPECT_EQ(application.MainWindow, nullptr);
  EXPECT_EQ(system.QuitCode, 0);
}

// The program's resources are named by ids; a name given as a string finds
// none of them, and an empty one is not the id 0.
TEST(ResourceNames, OnlyAnIdFindsADialog) {
  // Id 0 is present on purpose: if an empty name were taken for 0, the lookup would find this
  // dialog instead of null. The text "een" likewise shows that a dialog isn't found by its text.
  const TDlgTemplate dialogs[] = {
      {0, 0, 0, 0, 10, 10, 0, nullptr, "nul", 0, nullptr, {}},
      {1, 0, 0, 0, 10, 10, 0, nullptr, "een", 0, nullptr, {}},
  };
  const TResourceTable resources{dialogs, {}, {}};
  // Comparing addresses also checks that the table refers to this array and hands out no copies.
  EXPECT_EQ(resources.FindDialog(0), &dialogs[0]);
  EXPECT_EQ(resources.FindDialog(1), &dialogs[1]);
  EXPECT_EQ(resources.FindDialog(2), nullptr);
  EXPECT_EQ(resources.FindDialog(""), nullptr);
  EXPECT_EQ(resources.FindDialog("een"), nullptr);
}

}  // namespace
