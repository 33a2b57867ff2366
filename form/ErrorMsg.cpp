#include "core/T_MainWindow.h"
#include "platform/MessageBox.h"

void T_MainWindow::ErrorMsg(const char* Msg) {
  MessageBox(HWindow, Msg, "fout", mb_IconExclamation);
}
