#include "platform/TDialog.h"

TDialog::TDialog(TWindowsObject* AParent, TResName AName)
    : TWindowsObject(AParent), Attr{std::move(AName)} {}

TDialog::~TDialog() = default;

int TDialog::Execute() { return em_InvalidWindow; }

void TDialog::EndDlg(int) {}

void TDialog::Ok(TMessage&) { EndDlg(id_Ok); }

void TDialog::Cancel(TMessage&) { EndDlg(id_Cancel); }

void TDialog::WMClose(TMessage& Msg) { Cancel(Msg); }

bool TDialog::DispatchMsg(unsigned MsgNumber, TMessage& Msg) {
  if (MsgNumber == id_First + id_Ok) { Ok(Msg); return true; }
  if (MsgNumber == id_First + id_Cancel) { Cancel(Msg); return true; }
  return TWindowsObject::DispatchMsg(MsgNumber, Msg);
}

TDlgWindow::TDlgWindow(TWindowsObject* AParent, TResName AName)
    : TDialog(AParent, std::move(AName)) {}

const char* TDlgWindow::GetClassName() { return "TDlgWindow"; }

void TDlgWindow::GetWindowClass(TWndClass& AWndClass) {
  AWndClass = TWndClass{};
  AWndClass.style = cs_HRedraw | cs_VRedraw;
  AWndClass.cbWndExtra = DlgWindowExtra;
  AWndClass.hbrBackground = color_Window + 1;
  AWndClass.lpszClassName = GetClassName();
}

bool TDlgWindow::Register() { return true; }

bool TDlgWindow::Create() {
  Status = em_InvalidWindow;
  return false;
}

void TDlgWindow::CloseWindow() {}
