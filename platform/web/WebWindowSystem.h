// The window system on the browser's document: each dialog resource
// becomes a section (modeless) or a modal <dialog> of real form elements,
// in template order, which the page's style sheet lays out so that it
// reflows on a narrow screen. The browser has no blocking modal loop: the
// program waits for the next event through Asyncify (WaitWebEvent), so a
// modal dialog or message box runs its own loop as on the desktop.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/TMessage.h"
#include "platform/TResource.h"
#include "platform/TWindowSystem.h"
#include "platform/web/WebDom.h"
#include "platform/web/WebWindowContent.h"

class TWebWindowSystem final : public TWindowSystem {
 public:
  explicit TWebWindowSystem(const TResourceTable& Resources) : resources_(&Resources) {}

  bool GetClassInfo(const char* ClassName) override;
  bool RegisterClass(const TWndClass& WndClass) override;
  HWND CreateDialog(const TResName& Template, HWND Owner, TWindowsObject* Object,
                    bool Modal) override;
  int RunModal(HWND Dialog) override;
  // A window of a class with a registered content (RegisterWebWindow).
  HWND CreateWindow(const char* ClassName, HWND Owner, TWindowsObject* Object) override;
  void InvalidateWindow(HWND Window) override;
  void EndDialog(HWND Dialog, int RetValue) override;
  void DestroyWindow(HWND Window) override;
  void ShowWindow(HWND Window, int ShowCmd) override;
  HWND GetDlgItem(HWND Dialog, int Id) override;
  TControlPeer* GetPeer(HWND Control) override;
  bool IsPushButton(HWND Control) override;
  HWND GetFocus() override;
  void SetFocus(HWND Control) override;
  int MessageLoop(const std::function<bool()>& Idle) override;
  void PostQuitMessage(int ExitCode) override;

  // A message box, modal over everything; returns the answer's id.
  int MessageBox(const char* Text, const char* Caption, unsigned Flags);

 private:
  struct TControl {
    const TDlgItemTemplate* Template;
    int Handle;
    std::unique_ptr<TControlPeer> Peer;
  };
  struct TWindow {
    int Handle;
    TWindowsObject* Object;
    bool Modal;
    std::vector<TControl> Controls;
    std::unique_ptr<TWebWindowContent> Content;
    bool Shown = false;
    bool FocusSet = false;
    bool Ended = false;
    bool Destroyed = false;
    int EndCode = 0;
  };

  int NewHandle() { return NewWebHandles(); }
  void BuildMenu(TWindow& Window, const TMenuTemplate& Menu);
  void BuildControls(TWindow& Window, const TDlgTemplate& Template);
  // The window a window or control handle belongs to, or null.
  TWindow* WindowOf(HWND Handle);
  const TControl* ControlOf(HWND Control);
  const TControl* Item(const TWindow& Window, int Id) const;
  void FocusFirstTabStop(const TWindow& Window);
  // Hands an event to its window's object, unless a modal window is over it.
  void Dispatch(const TWebEvent& Event);
  void Send(TWindow& Window, TMessage Msg);
  void PressEnter(TWindow& Window, int Focused);

  const TResourceTable* resources_;
  std::map<std::string, TWndClass> classes_;
  std::map<int, std::unique_ptr<TWindow>> windows_;
  std::map<int, int> owners_;  // control handle -> window handle
  std::vector<int> modal_;     // the running modal windows, innermost last
  bool quitPosted_ = false;
  int quitCode_ = 0;
};
