// The window system on Qt Widgets.
#pragma once

#include <map>
#include <string>

#include <QEventLoop>
#include <QIcon>
#include <QPointer>

#include "platform/TResource.h"
#include "platform/TWindowSystem.h"

// Keeps what outlasts a single call: the resource table, the registered classes and the state of
// the message loop. The windows are not listed here, since a handle leads straight back to its
// widget.
class TQtWindowSystem final : public TWindowSystem {
 public:
  explicit TQtWindowSystem(const TResourceTable& Resources) : resources_(&Resources) {}
  void SetResources(const TResourceTable& Resources) { resources_ = &Resources; }

  bool GetClassInfo(const char* ClassName) override;
  bool RegisterClass(const TWndClass& WndClass) override;
  HWND CreateDialog(const TResName& Template, HWND Owner, TWindowsObject* Object,
                    bool Modal) override;
  int RunModal(HWND Dialog) override;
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

 private:
  // The icon resource, or a null icon.
  QIcon LoadIcon(int Id) const;

  // Borrowed, not owned: the table must outlive its use here, and SetResources affects only later
  // lookups.
  const TResourceTable* resources_;
  std::map<std::string, TWndClass> classes_;
  // Set only while MessageLoop runs its loop, so that PostQuitMessage can tell whether there is
  // one to end.
  QPointer<QEventLoop> loop_;
  // Stays set until MessageLoop is about to return, which keeps a quit posted before the loop
  // began.
  bool quitPosted_ = false;
  int quitCode_ = 0;
};

// Shows a real message box, modal to the owner's window.
int QtMessageBox(HWND Owner, const char* Text, const char* Caption, unsigned Flags);
