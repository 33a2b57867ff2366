/*
 * Builds dialogs from a resource, modal through Execute or modeless through TDlgWindow::Create.
 * Both set IsModal before BuildWindow, which passes it to the window system, and the closing
 * methods branch on it later. SetupWindow fills the controls from the transfer buffer, and Ok
 * reads them back when the dialog is modal.
 */
#include "platform/TDialog.h"

#include "platform/TWindowSystem.h"

TDialog::TDialog(TWindowsObject* AParent, TResName AName)
    : TWindowsObject(AParent), Attr{std::move(AName)} {}

TDialog::~TDialog() = default;

bool TDialog::BuildWindow() {
  TWindowSystem* system = WindowSystem();
  HWND window =
      system ? system->CreateDialog(Attr.Name, Parent ? Parent->HWindow : nullptr, this, IsModal)
             : nullptr;
  return AttachWindow(window);
}

int TDialog::Execute() {
  IsModal = true;
  if (!BuildWindow()) return em_InvalidWindow;
  // WindowSystem() needs no null test here: without a system BuildWindow gets no window and
  // Execute has already returned.
  int result = WindowSystem()->RunModal(HWindow);
  Destroy();
  return result;
}

void TDialog::EndDlg(int ARetValue) {
  if (TWindowSystem* system = WindowSystem(); system && HWindow && IsModal)
    system->EndDialog(HWindow, ARetValue);
}

void TDialog::SetupWindow() {
  // The base setup must come first: text and check controls ignore tf_SetData until they have a
  // Peer.
  TWindowsObject::SetupWindow();
  TransferData(tf_SetData);
}

void TDialog::Ok(TMessage&) {
  if (IsModal) {
    // Read before the dialog ends, while the controls are still bound. Cancel skips this step, so
    // the buffer keeps its old values.
    TransferData(tf_GetData);
    EndDlg(id_Ok);
  } else {
    CloseWindow();
  }
}

void TDialog::Cancel(TMessage&) {
  if (IsModal)
    EndDlg(id_Cancel);
  else
    CloseWindow();
}

// Goes through the virtual Cancel, so an override of Cancel also governs the close request.
void TDialog::WMClose(TMessage& Msg) { Cancel(Msg); }

bool TDialog::DispatchMsg(unsigned MsgNumber, TMessage& Msg) {
  switch (MsgNumber) {
    case id_First + id_Ok: Ok(Msg); return true;
    case id_First + id_Cancel: Cancel(Msg); return true;
    case wm_Close: WMClose(Msg); return true;
    default: return TWindowsObject::DispatchMsg(MsgNumber, Msg);
  }
}

void TDialog::DefCommandProc(TMessage& Msg) {
  if (Msg.WParam == id_Ok)
    Ok(Msg);
  else if (Msg.WParam == id_Cancel)
    Cancel(Msg);
}

TDlgWindow::TDlgWindow(TWindowsObject* AParent, TResName AName)
    : TDialog(AParent, std::move(AName)) {}

const char* TDlgWindow::GetClassName() { return "TDlgWindow"; }

void TDlgWindow::GetWindowClass(TWndClass& AWndClass) {
  AWndClass = StandardWindowClass(GetClassName());
  AWndClass.cbWndExtra = DlgWindowExtra;
}

bool TDlgWindow::Register() {
  return RegisterClassOnce(GetClassName(),
                           [this](TWndClass& AWndClass) { GetWindowClass(AWndClass); });
}

bool TDlgWindow::Create() {
  IsModal = false;
  EnableKBHandler();
  if (!Register()) {
    // Status is set here because BuildWindow, which sets it for its own failures, is not reached.
    Status = em_InvalidWindow;
    return false;
  }
  return BuildWindow();
}
