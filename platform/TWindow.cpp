/*
 * Creates a window from a class that it registers first, and asks the window system to repaint it
 * on Invalidate. A close request goes through the virtual WMClose, which a derived class can
 * override; other messages pass to TWindowsObject.
 */
#include "platform/TWindow.h"

#include "platform/TWindowSystem.h"

TWindow::TWindow(TWindowsObject* AParent) : TWindowsObject(AParent) {}

void TWindow::GetWindowClass(TWndClass& AWndClass) {
  AWndClass = StandardWindowClass(GetClassName());
}

bool TWindow::Register() {
  return RegisterClassOnce(GetClassName(),
                           [this](TWndClass& AWndClass) { GetWindowClass(AWndClass); });
}

bool TWindow::Create() {
  // A failed registration gives a null window, so AttachWindow deals with both kinds of failure.
  HWND window = Register() ? WindowSystem()->CreateWindow(GetClassName(),
                                                          Parent ? Parent->HWindow : nullptr, this)
                           : nullptr;
  return AttachWindow(window);
}

void TWindow::Invalidate() {
  // Does nothing while the object has no window.
  if (TWindowSystem* system = WindowSystem(); system && HWindow) system->InvalidateWindow(HWindow);
}

void TWindow::WMClose(TMessage&) { CloseWindow(); }

bool TWindow::DispatchMsg(unsigned MsgNumber, TMessage& Msg) {
  if (MsgNumber == wm_Close) {
    WMClose(Msg);
    return true;
  }
  return TWindowsObject::DispatchMsg(MsgNumber, Msg);
}
