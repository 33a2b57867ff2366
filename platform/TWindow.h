// A modeless top-level window of its own window class, beside the dialogs:
// its content is drawn by the GUI that supplies the class. The object sends
// no commands of its own; closing the window (its close button, Escape)
// reaches it as wm_Close.
#pragma once

#include "platform/TWindowsObject.h"
#include "platform/TWndClass.h"

class TWindow : public TWindowsObject {
 public:
  explicit TWindow(TWindowsObject* AParent);

  virtual const char* GetClassName() = 0;
  virtual void GetWindowClass(TWndClass& AWndClass);
  // Registers the window class once.
  virtual bool Register();
  // Creates the window, hidden, owned by the parent's window; false (and
  // Status em_InvalidWindow) on failure.
  bool Create() override;
  // The window shows the object's data again; nothing while it has none.
  void Invalidate();

  virtual void WMClose(TMessage& Msg);
  bool DispatchMsg(unsigned MsgNumber, TMessage& Msg) override;
};
