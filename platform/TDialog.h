// Dialog objects: a dialog built from a dialog resource, and the dialog
// window, a modeless dialog that serves as a program's main window.
#pragma once

#include "platform/TWindowsObject.h"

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
  // code, or a negative error code when it cannot be created.
  virtual int Execute();
  // Ends a modal dialog with this code.
  virtual void EndDlg(int ARetValue);

  virtual void Ok(TMessage& Msg);
  virtual void Cancel(TMessage& Msg);
  virtual void WMClose(TMessage& Msg);

  bool DispatchMsg(unsigned MsgNumber, TMessage& Msg) override;
};

// What a window class is made of.
struct TWndClass {
  unsigned style = 0;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  int hIcon = 0;           // icon resource id; 0 for none
  int hCursor = 0;         // 0: the arrow cursor
  int hbrBackground = 0;   // system colour index + 1
  const char* lpszMenuName = nullptr;
  const char* lpszClassName = nullptr;
};

inline constexpr unsigned cs_VRedraw = 0x0001;
inline constexpr unsigned cs_HRedraw = 0x0002;
inline constexpr int color_Window = 5;
inline constexpr int DlgWindowExtra = 30;

class TDlgWindow : public TDialog {
 public:
  TDlgWindow(TWindowsObject* AParent, TResName AName);

  virtual const char* GetClassName();
  virtual void GetWindowClass(TWndClass& AWndClass);
  // Registers the window class once.
  virtual bool Register();
  // Creates the modeless dialog; false (and Status em_InvalidWindow) on failure.
  virtual bool Create();
  // Closes the window when the application agrees.
  virtual void CloseWindow();
};
