// Dialog objects: a dialog built from a dialog resource, and the dialog
// window, a modeless dialog that serves as a program's main window.
#pragma once

#include "platform/TWindowsObject.h"
#include "platform/TWndClass.h"

struct TDialogAttr {
  TResName Name;  // the dialog resource
};

class TDialog : public TWindowsObject {
 public:
  // Makes the object only; Execute or Create makes the window.
  TDialog(TWindowsObject* AParent, TResName AName);
  ~TDialog() override;

  TDialogAttr Attr;
  bool IsModal = false;

  // Runs the dialog modally, owned by the parent's window; returns its end
  // code, or em_InvalidWindow when it cannot be created.
  virtual int Execute();
  // Ends a modal dialog with this code.
  virtual void EndDlg(int ARetValue);
  // Binds the controls, then copies the transfer buffer into them.
  void SetupWindow() override;

  // OK ends a modal dialog with id_Ok; the cancel command and the close
  // request end it with id_Cancel, or close a modeless one.
  virtual void Ok(TMessage& Msg);
  virtual void Cancel(TMessage& Msg);
  virtual void WMClose(TMessage& Msg);

  bool DispatchMsg(unsigned MsgNumber, TMessage& Msg) override;
  // The commands id_Ok and id_Cancel without a button of their own.
  void DefCommandProc(TMessage& Msg) override;

 protected:
  // Builds the window from the resource, modal as IsModal says and owned
  // by the parent's window, then sets it up; false, with Status
  // em_InvalidWindow, when it cannot be built.
  bool BuildWindow();
};

class TDlgWindow : public TDialog {
 public:
  TDlgWindow(TWindowsObject* AParent, TResName AName);

  virtual const char* GetClassName();
  virtual void GetWindowClass(TWndClass& AWndClass);
  // Registers the window class once.
  virtual bool Register();
  // Creates the modeless dialog with the dialog keyboard interface; false
  // (and Status em_InvalidWindow) on failure.
  bool Create() override;
};
