// The "Verdeling" window: the distribution behind the form's last
// successful computation as a chart, a table and all methods side by side,
// and "Opslaan als…" (Ctrl+S) for the chart and the table.
#pragma once

#include <memory>

#include "gui/Opslaan.h"
#include "platform/qt/QtWindow.h"

class QLabel;
class QTabWidget;
class TGrafiekBediening;
class TGrafiekWidget;
class TMethodenWidget;
class TTabelModel;
class TTabelView;
class T_VerdelingWindow;
struct T_Inhoud;

class TVerdelingVenster final : public TQtWindow {
 public:
  TVerdelingVenster(QWidget* Owner, T_VerdelingWindow* Object);
  ~TVerdelingVenster() override;

  // The object's computation, in all three tabs.
  void Refresh() override;

  // The standard file dialog, which asks before overwriting; the tabs
  // "Tabel" and "Methoden" propose their CSV, "Grafiek" PNG, with a name
  // from the method and the values, in the folder last saved to.
  void OpslaanAls();
  TSoortBestand VoorgesteldeSoort() const;
  // Writes the file; on failure a message box says why. The chart has the
  // size it has on the screen.
  bool SlaOp(const QString& Path, TSoortBestand Soort);

  const T_Inhoud* Inhoud() const { return inhoud_.get(); }
  QTabWidget* Tabs() const { return tabs_; }
  TGrafiekWidget* Grafiek() const { return grafiek_; }
  TGrafiekBediening* Bediening() const { return bediening_; }
  TTabelView* Tabel() const { return tabel_; }
  QWidget* TabelPagina() const { return tabelPagina_; }
  QLabel* TabelKop() const { return tabelKop_; }
  QLabel* TabelVoet() const { return tabelVoet_; }
  TMethodenWidget* Methoden() const { return methoden_; }

 private:
  void Plaats();
  const T_Inhoud& Getekend() const;

  std::shared_ptr<const T_Inhoud> inhoud_;
  QTabWidget* tabs_;
  TGrafiekWidget* grafiek_;
  TGrafiekBediening* bediening_;  // shown with the tab "Grafiek"
  TTabelModel* model_;
  TTabelView* tabel_;
  QWidget* tabelPagina_;  // tabel_ between the lines of tabelKop and tabelVoet
  QLabel* tabelKop_;
  QLabel* tabelVoet_;
  TMethodenWidget* methoden_;
};

// The window of the class T_VerdelingWindow::ClassName from now on.
void RegisterVerdelingVenster();
