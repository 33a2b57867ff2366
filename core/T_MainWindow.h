// The main window object: a dialog window holding the calculation record.
// Nearly every routine of the calculator is one of its methods; each lives
// in the source file of its own name, in the folder of its subsystem.
#pragma once

#include "base/KVTTypes.h"
#include "core/T_Codes.h"
#include "platform/TDialog.h"
#include "platform/TMessage.h"

struct T_MainDlgBuf;
class T_IntervalWindow;
class T_SteekproefplanWindow;
class T_ToetsWindow;
class T_VerdelingWindow;

class T_MainWindow : public TDlgWindow {
 public:
  // The calculation record.
  Longint k;      // the count in the relation
  Longint n;      // sample size
  Longint Npop;   // population size N
  Extended p;     // probability of the property
  Extended kans;  // the computed probability P
  bool OptOnafh;  // independent drawing, with replacement
  bool OptZoek;   // choose the method automatically
  T_Oper Oper;    // the relation asked for
  T_Meth Meth;    // the method asked for, then the method used
  // The last reading of the form read N: drawing is dependent or the
  // hypergeometric method was selected. Without it Npop is not the form's.
  bool NGelezen = false;

  // The "Verdeling" window's object, a child made with this object; it
  // keeps the last successful computation while its window is closed.
  T_VerdelingWindow* Verdeling = nullptr;
  // The "Toetsen" window's object, made and kept the same way.
  T_ToetsWindow* Toetsen = nullptr;
  // The "Betrouwbaarheidsinterval" window's object, likewise.
  T_IntervalWindow* Interval = nullptr;
  // The "Steekproefplan" window's object, made and kept the same way.
  T_SteekproefplanWindow* Steekproefplan = nullptr;

  // Init: the dialog-window object, then the record's start values, then
  // the control objects and the transfer buffer. No window is created.
  T_MainWindow(TWindowsObject* AParent, TResName AName);
  // Done.
  ~T_MainWindow() override;

  const char* GetClassName() override;
  void GetWindowClass(TWndClass& AWndClass) override;

  void MathInit();
  void MathTerm();
  void DlgInit();
  void DlgTerm();
  // The transfer buffer of the form, which DlgInit makes.
  T_MainDlgBuf& DlgBuf();
  const T_MainDlgBuf& DlgBuf() const;
  void DlgImport();
  bool DlgExport();
  void ErrorMsg(const char* Msg);

  void CMHelpUitleg(TMessage& Msg);
  void CMHelpInfo(TMessage& Msg);
  void CMHelpHandleiding(TMessage& Msg);
  void CMVerdelingGrafiek(TMessage& Msg);
  void CMVerdelingGrens(TMessage& Msg);
  void CMHypotheseToetsen(TMessage& Msg);
  void CMBetrouwbaarheidsinterval(TMessage& Msg);
  void CMSteekproefplan(TMessage& Msg);
  void IDBereken(TMessage& Msg);
  // The computation after a valid reading of the form: the chosen or the
  // selected method, the record shown again and passed on.
  void Bereken();
  // After every successful computation: the windows that follow the form
  // get the record.
  void KansBerekend();

  void ZoekMethode();
  // Runs the method routine of code M (a method code, else the program
  // stops: a programming error).
  void BerekenMet(T_Meth M);
  void BinomiaalFormule();
  void BinomiaalNormaal();
  void PoissonFormule();
  void PoissonNormaal();
  void HyperGeometrisch();

  bool DispatchMsg(unsigned MsgNumber, TMessage& Msg) override;
};
