// The window system under the window objects: it builds real windows from
// the resources, runs the message loop and reports the user's actions to
// the window objects as messages (wm_Command, wm_Close, wm_Activate).
// The GUI program installs one; without it no window can be created, so a
// program that never opens a window needs no window system at all.
#pragma once

#include <functional>

#include "platform/TControlPeer.h"
#include "platform/TWndClass.h"
#include "platform/Windows.h"

class TWindowsObject;

class TWindowSystem {
 public:
  virtual ~TWindowSystem() = default;

  virtual bool GetClassInfo(const char* ClassName) = 0;
  virtual bool RegisterClass(const TWndClass& WndClass) = 0;

  // Builds the dialog from its template, hidden, with Object receiving its
  // messages; a modal one is owned by Owner. Null when the template is
  // missing or its window class is not registered.
  virtual HWND CreateDialog(const TResName& Template, HWND Owner, TWindowsObject* Object,
                            bool Modal) = 0;
  // Shows a modal dialog and runs its loop until EndDialog; the owner takes
  // no input meanwhile. Returns the end code.
  virtual int RunModal(HWND Dialog) = 0;
  // Builds a modeless top-level window of a registered class, hidden, owned
  // by Owner's window, with Object receiving its messages. What it shows
  // comes from the GUI that supplies the class's content. Null when the
  // class is not registered or has no content.
  virtual HWND CreateWindow(const char* ClassName, HWND Owner, TWindowsObject* Object) = 0;
  // The window shows its object's data anew.
  virtual void InvalidateWindow(HWND Window) = 0;
  virtual void EndDialog(HWND Dialog, int RetValue) = 0;
  // The window stops sending messages at once and disappears.
  virtual void DestroyWindow(HWND Window) = 0;
  virtual void ShowWindow(HWND Window, int ShowCmd) = 0;

  virtual HWND GetDlgItem(HWND Dialog, int Id) = 0;
  virtual TControlPeer* GetPeer(HWND Control) = 0;
  virtual bool IsPushButton(HWND Control) = 0;
  virtual HWND GetFocus() = 0;
  virtual void SetFocus(HWND Control) = 0;

  // Runs the message loop until the quit message; calls Idle whenever the
  // queue is empty (true: call it again before waiting). Returns the quit
  // message's code.
  virtual int MessageLoop(const std::function<bool()>& Idle) = 0;
  virtual void PostQuitMessage(int ExitCode) = 0;
};

// Registers the class with the installed window system unless it knows
// it already; Describe fills in a new one. False without a window system.
bool RegisterClassOnce(const char* ClassName, const std::function<void(TWndClass&)>& Describe);

// The installed window system, or null.
TWindowSystem* WindowSystem();
void SetWindowSystem(TWindowSystem* System);
