// The "Betrouwbaarheidsinterval" window: the confidence level and the
// side, "Bereken", the head line, the table of every interval (the form's
// method's row marked) and their chart; "Opslaan als…" (Ctrl+S) saves the
// chart as PNG or SVG, or the table as CSV.
#pragma once

#include <array>

#include "gui/Opslaan.h"
#include "platform/qt/QtWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class T_IntervalWindow;
class TIntervalGrafiekWidget;

class TIntervalVenster final : public TQtWindow {
 public:
  TIntervalVenster(QWidget* Owner, T_IntervalWindow* Object);
  ~TIntervalVenster() override;

  // The object's last intervals in the head line, the table and the chart.
  void Refresh() override;

  // "Bereken": a refused level gets the focus back, its text kept.
  void Bereken();
  void OpslaanAls();
  // Writes the file; on failure a message box says why.
  bool SlaOp(const QString& Path, TSoortBestand Soort);

  QLineEdit* Betrouwbaarheid() const { return betrouwbaarheid_; }
  QRadioButton* Zijde(int I) const { return zijde_[static_cast<std::size_t>(I)]; }
  QPushButton* BerekenKnop() const { return bereken_; }
  QLabel* Kop() const { return kop_; }
  QTableWidget* Tabel() const { return tabel_; }
  QWidget* Grafiek() const;

 private:
  T_IntervalWindow* IntervalObject() const;
  // The typed inputs into the object.
  void NaarObject();

  QLineEdit* betrouwbaarheid_;
  std::array<QRadioButton*, 3> zijde_{};
  QPushButton* bereken_;
  QLabel* kop_;
  QTableWidget* tabel_;
  TIntervalGrafiekWidget* grafiek_;
};

// The window of the class T_IntervalWindow::ClassName from now on.
void RegisterIntervalVenster();
