#include "core/T_MainWindow.h"
#include "resources/ResourceIds.h"

// The main window's message-response methods, by message number.
bool T_MainWindow::DispatchMsg(unsigned MsgNumber, TMessage& Msg) {
  switch (MsgNumber) {
    case cm_First + cm_VerdelingGrafiek: CMVerdelingGrafiek(Msg); return true;
    case cm_First + cm_HelpUitleg: CMHelpUitleg(Msg); return true;
    case cm_First + cm_HelpInfo: CMHelpInfo(Msg); return true;
    case cm_First + cm_HelpHandleiding: CMHelpHandleiding(Msg); return true;
    case cm_First + cm_VerdelingGrens: CMVerdelingGrens(Msg); return true;
    case cm_First + cm_HypotheseToetsen: CMHypotheseToetsen(Msg); return true;
    case cm_First + cm_Betrouwbaarheidsinterval: CMBetrouwbaarheidsinterval(Msg); return true;
    case cm_First + cm_Steekproefplan: CMSteekproefplan(Msg); return true;
    case id_First + id_Bereken: IDBereken(Msg); return true;
    default: return TDlgWindow::DispatchMsg(MsgNumber, Msg);
  }
}
