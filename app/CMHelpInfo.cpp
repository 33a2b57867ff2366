#include "core/T_MainWindow.h"
#include "platform/MessageBox.h"

// The information box: four lines separated by a carriage return.
void T_MainWindow::CMHelpInfo(TMessage&) {
  MessageBox(HWindow,
             "Kansberekening bij steekproef\r"
             "Binomiale verdeling en afgeleiden\r"
             "\r"
             "KVT v1.0 (MS-Windows v3.1)",
             "Informatie", mb_Ok | mb_IconInformation);
}
