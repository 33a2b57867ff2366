/*
 * Keeps the tree of window objects and carries a window's messages to the object that answers
 * them. A handle enters through AttachWindow and leaves through Destroy, while the object itself
 * may live longer than its window. WMCommand turns one wm_Command into a number from the cm_First,
 * nf_First or id_First range and sends it through DispatchMsg again; what no object takes ends in
 * a Def procedure. The global Application holds pointers to the main window and the keyboard
 * handler, so destruction has to clear them.
 */
#include "platform/TWindowsObject.h"

#include <algorithm>

#include "platform/TApplication.h"
#include "platform/TWindowSystem.h"

namespace {

// Command and control ids from here on belong to the system.
constexpr Word FirstSystemCommand = 0x6000;
constexpr Word FirstSystemControl = 0x1000;
// The limits keep the ranges of message numbers apart: id_First + 0x0FFF is 0x8FFF, just below
// nf_First, and nf_First + 0x0FFF is 0x9FFF, just below cm_First.
constexpr Word FirstSystemNotification = 0x1000;

}  // namespace

TWindowsObject::TWindowsObject(TWindowsObject* AParent) : Parent(AParent) {
  if (Parent) Parent->children_.push_back(this);
}

TWindowsObject::~TWindowsObject() {
  // This must come before MainWindow is cleared below: WMDestroy compares against it to post the
  // quit message.
  if (HWindow) TWindowsObject::Destroy();
  // Dispose of the children, last made first; each unlinks itself.
  while (!children_.empty()) delete children_.back();
  if (Parent) {
    auto& siblings = Parent->children_;
    // Without this the parent's destructor loop would meet the same pointer again and never empty
    // its list.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  if (Application && Application->MainWindow == this) Application->MainWindow = nullptr;
  if (Application && Application->KBHandlerWnd == this) Application->KBHandlerWnd = nullptr;
}

TWindowsObject* TWindowsObject::ChildWithHandle(HWND Window) const {
  if (!Window) return nullptr;
  for (TWindowsObject* child : children_)
    if (child->HWindow == Window) return child;
  return nullptr;
}

bool TWindowsObject::Create() {
  Status = em_InvalidWindow;
  return false;
}

void TWindowsObject::Destroy() {
  if (!HWindow) return;
  // The controls go with the window.
  for (TWindowsObject* child : children_)
    if (child->HWindow) child->Destroy();
  // The handle is cleared first, so a nested Destroy returns at once; the copy still names the
  // window for wm_Destroy.
  HWND window = HWindow;
  HWindow = nullptr;
  if (TWindowSystem* system = WindowSystem()) system->DestroyWindow(window);
  TMessage msg;
  msg.Message = wm_Destroy;
  msg.Receiver = window;
  WMDestroy(msg);
}

void TWindowsObject::Show(int ShowCmd) {
  if (TWindowSystem* system = WindowSystem(); system && HWindow)
    system->ShowWindow(HWindow, ShowCmd);
}

Word TWindowsObject::Transfer(void*, Word) { return 0; }

void TWindowsObject::TransferData(Word Direction) {
  if (!HWindow || !TransferBuffer) return;
  auto* slice = static_cast<unsigned char*>(TransferBuffer);
  // The order of creation is the layout of the buffer: children returning 2, 0 and 81 get the
  // offsets 0, 2 and 2.
  for (TWindowsObject* child : children_)
    if (child->IsTransferEnabled()) slice += child->Transfer(slice, Direction);
}

bool TWindowsObject::CanClose() {
  return std::all_of(children_.begin(), children_.end(),
                     [](TWindowsObject* child) { return child->CanClose(); });
}

void TWindowsObject::CloseWindow() {
  bool mayClose =
      (Application && Application->MainWindow == this) ? Application->CanClose() : CanClose();
  // The caller must not use the object after this call, since it may be gone.
  if (mayClose) delete this;
}

void TWindowsObject::SetupWindow() {
  for (TWindowsObject* child : children_) child->SetupWindow();
}

bool TWindowsObject::AttachWindow(HWND Window) {
  if (!Window) {
    Status = em_InvalidWindow;
    return false;
  }
  // The handle must be set before SetupWindow, because TransferData moves nothing without it.
  HWindow = Window;
  SetupWindow();
  return true;
}

bool TWindowsObject::DispatchMsg(unsigned MsgNumber, TMessage& Msg) {
  switch (MsgNumber) {
    case wm_Command: WMCommand(Msg); return true;
    case wm_Activate: WMActivate(Msg); return true;
    case wm_Destroy: WMDestroy(Msg); return true;
    default: return false;
  }
}

// A handler may dispose of this object (closing the window): after a
// dispatch nothing here touches the object again.
void TWindowsObject::WMCommand(TMessage& Msg) {
  TWindowSystem* system = WindowSystem();
  const Word id = Msg.WParam;
  if (!Msg.Control) {
    // A menu or keyboard command with a push button's id is a click on it.
    HWND button = system && HWindow ? system->GetDlgItem(HWindow, id) : nullptr;
    if (button && system->IsPushButton(button)) {
      // From here on the command counts as a control's notification and takes the path below, not
      // the menu path.
      Msg.Control = button;
      Msg.LParam = Longint(std::uint32_t(bn_Clicked) << 16);
    } else {
      if (id >= FirstSystemCommand) {
        DefCommandProc(Msg);
        return;
      }
      if (TWindowsObject* focused = ChildWithHandle(system ? system->GetFocus() : nullptr))
        if (focused->DispatchMsg(cm_First + id, Msg)) return;
      if (!DispatchMsg(cm_First + id, Msg)) DefCommandProc(Msg);
      return;
    }
  }
  if (id >= FirstSystemControl) {
    DefChildProc(Msg);
    return;
  }
  TWindowsObject* child = ChildWithHandle(Msg.Control);
  // For example, en_Change (0x0300) reaches the child as 0x9300; if declined, DefNotificationProc
  // offers it to the parent by control id.
  if (child && Msg.LParamHi() < FirstSystemNotification) {
    if (!child->DispatchMsg(nf_First + Msg.LParamHi(), Msg)) child->DefNotificationProc(Msg);
    return;
  }
  if (!DispatchMsg(id_First + id, Msg)) DefChildProc(Msg);
}

void TWindowsObject::WMActivate(TMessage& Msg) {
  if (!(Flags & wb_KBHandler) || !Application) return;
  // Another window may have taken over already, so deactivation clears the pointer only if it
  // still names this object.
  if (Msg.WParam != wa_Inactive)
    Application->KBHandlerWnd = this;
  else if (Application->KBHandlerWnd == this)
    Application->KBHandlerWnd = nullptr;
}

void TWindowsObject::WMDestroy(TMessage&) {
  if (Application && Application->MainWindow == this)
    if (TWindowSystem* system = WindowSystem()) system->PostQuitMessage(0);
}

void TWindowsObject::DefCommandProc(TMessage&) {}

void TWindowsObject::DefChildProc(TMessage&) {}

void TWindowsObject::DefNotificationProc(TMessage& Msg) {
  if (!Parent) return;
  if (!Parent->DispatchMsg(id_First + Msg.WParam, Msg)) Parent->DefChildProc(Msg);
}
