/*
 * Takes the program from Init through Run to Done. Init creates and shows the main window, Run
 * enters the message loop or reports the failure left in Status, and Done deletes the window.
 * MakeWindow and ValidWindow delete an object that fails, so a caller must go on with the returned
 * pointer only.
 */
#include "platform/TApplication.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/MessageBox.h"
#include "platform/TDialog.h"
#include "platform/TWindowSystem.h"

TApplication* Application = nullptr;

void TApplication::Init(const char* AName) {
  Name = AName ? AName : "";
  Application = this;
  MainWindow = nullptr;
  KBHandlerWnd = nullptr;
  Status = 0;
  // Every copy of the program is the first one here: each process has its
  // own window classes.
  InitApplication();
  if (Status == 0) InitInstance();
}

void TApplication::Done() {
  delete MainWindow;
  MainWindow = nullptr;
}

bool TApplication::IdleAction() { return false; }

void TApplication::InitApplication() {}

void TApplication::InitInstance() {
  InitMainWindow();
  // MakeWindow deletes an object that fails, so its result must replace MainWindow, null included;
  // otherwise Done would delete the same object again.
  MainWindow = MakeWindow(MainWindow);
  if (MainWindow)
    MainWindow->Show(sw_ShowNormal);
  else
    Status = em_InvalidMainWindow;
}

void TApplication::InitMainWindow() {}

void TApplication::Run() {
  if (Status == 0)
    MessageLoop();
  else
    Error(Status);
}

void TApplication::MessageLoop() {
  // Without a window system there is no loop to run, and Status keeps its value.
  if (TWindowSystem* system = WindowSystem())
    Status = system->MessageLoop([this] { return IdleAction(); });
}

TWindowsObject* TApplication::MakeWindow(TWindowsObject* AWindowsObject) {
  if (!ValidWindow(AWindowsObject)) return nullptr;
  if (AWindowsObject->Create()) return AWindowsObject;
  // Status is read for the report before the object is deleted.
  Error(AWindowsObject->Status);
  delete AWindowsObject;
  return nullptr;
}

int TApplication::ExecDialog(TDialog* ADialog) {
  // ValidWindow has already reported and deleted a bad dialog, so only the code is left to return.
  if (!ValidWindow(ADialog)) return em_InvalidWindow;
  int result = ADialog->Execute();
  if (result < 0) Error(result);
  delete ADialog;
  return result;
}

TWindowsObject* TApplication::ValidWindow(TWindowsObject* AWindowsObject) {
  if (!AWindowsObject) return nullptr;
  if (AWindowsObject->Status == 0) return AWindowsObject;
  Error(AWindowsObject->Status);
  delete AWindowsObject;
  return nullptr;
}

void TApplication::Error(int ErrorCode) {
  std::string text = "Error code = " + std::to_string(ErrorCode) + ". Continue?";
  if (MessageBox(nullptr, text.c_str(), "Application Error", mb_YesNo | mb_IconStop) == id_No) {
    // At once: no window is closed and no object disposed of.
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers and need not flush streams, hence the fflush
    // before it.
    std::_Exit(ErrorCode);
  }
}

// With no main window there is nothing to ask, so closing is allowed.
bool TApplication::CanClose() { return !MainWindow || MainWindow->CanClose(); }
