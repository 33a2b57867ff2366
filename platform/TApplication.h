// The application object: it makes the main window, runs the message loop
// and reports failures of window creation. Its operations are virtual so
// that a program can replace any step; this one replaces InitMainWindow
// only.
#pragma once

#include <string>

#include "platform/TWindowsObject.h"

class TDialog;

class TApplication {
 public:
  // The object is static; Init and Done start and end the application.
  TApplication() = default;
  virtual ~TApplication() = default;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Records the name, makes Application refer to this object, then
  // InitApplication and, while Status is 0, InitInstance.
  virtual void Init(const char* AName);
  // Disposes of the main window if it still exists.
  virtual void Done();

  std::string Name;
  TWindowsObject* MainWindow = nullptr;
  int Status = 0;
  TWindowsObject* KBHandlerWnd = nullptr;

  // Runs when the message queue is empty; true asks to be run again.
  virtual bool IdleAction();
  // Once for the first copy of the program.
  virtual void InitApplication();
  // InitMainWindow, MakeWindow and Show; Status em_InvalidMainWindow when
  // no main window comes of it.
  virtual void InitInstance();
  // Stores the main window object in MainWindow.
  virtual void InitMainWindow();
  // The message loop while Status is 0; otherwise reports Status.
  virtual void Run();
  virtual void MessageLoop();
  // Creates the window of a valid object; on failure reports it and
  // disposes of the object, giving null.
  virtual TWindowsObject* MakeWindow(TWindowsObject* AWindowsObject);
  // Runs a dialog modally, reports a failure, always disposes of the
  // object; gives the dialog's end code.
  virtual int ExecDialog(TDialog* ADialog);
  // The object when its Status is 0; otherwise reports it, disposes of the
  // object and gives null.
  virtual TWindowsObject* ValidWindow(TWindowsObject* AWindowsObject);
  // "Error code = <code>. Continue?": No ends the program with the code.
  virtual void Error(int ErrorCode);
  virtual bool CanClose();
};

// The application object, from its Init on.
extern TApplication* Application;
