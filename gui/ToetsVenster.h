// The "Toetsen" window: the alternative, alpha, p1 and the wanted power,
// "Toetsen" and "Overnemen", the answer, and the tabs "Toets",
// "Onderscheidend vermogen" and "Methoden"; "Opslaan als…" (Ctrl+S)
// saves the chart of the tab shown as PNG or SVG, or its data as CSV.
#pragma once

#include <array>
#include <memory>

#include "gui/Opslaan.h"
#include "platform/qt/QtWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TGrafiekWidget;
class TKrommeWidget;
class TToetsMethodenWidget;
class T_ToetsWindow;
struct T_Inhoud;

class TToetsVenster final : public TQtWindow {
 public:
  TToetsVenster(QWidget* Owner, T_ToetsWindow* Object);
  ~TToetsVenster() override;

  // The object's last test in the answer and the three tabs.
  void Refresh() override;

  // "Toetsen": a refused input gets the focus back, its text kept.
  void Toetsen();
  void Overnemen();
  void OpslaanAls();
  // Writes the file for the tab shown; on failure a message box says why.
  bool SlaOp(const QString& Path, TSoortBestand Soort);

  QTabWidget* Tabs() const { return tabs_; }
  QRadioButton* Alternatief(int I) const { return alternatief_[static_cast<std::size_t>(I)]; }
  QLineEdit* Alfa() const { return alfa_; }
  QLineEdit* P1() const { return p1_; }
  QLineEdit* Vermogen() const { return vermogen_; }
  QPushButton* ToetsKnop() const { return toets_; }
  QPushButton* OvernemenKnop() const { return overnemen_; }
  QLabel* Antwoord() const { return antwoord_; }
  TGrafiekWidget* Grafiek() const { return grafiek_; }
  TKrommeWidget* Krommen() const { return krommen_; }
  TToetsMethodenWidget* Methoden() const { return methoden_; }
  const T_Inhoud* Inhoud() const { return inhoud_.get(); }

 private:
  T_ToetsWindow* ToetsObject() const;
  // The typed inputs into the object.
  void NaarObject();

  std::array<QRadioButton*, 3> alternatief_{};
  QLineEdit* alfa_;
  QLineEdit* p1_;
  QLineEdit* vermogen_;
  QPushButton* toets_;
  QPushButton* overnemen_;
  QLabel* antwoord_;
  QTabWidget* tabs_;
  TGrafiekWidget* grafiek_;
  TKrommeWidget* krommen_;
  TToetsMethodenWidget* methoden_;
  std::shared_ptr<const T_Inhoud> inhoud_;
};

// The window of the class T_ToetsWindow::ClassName from now on.
void RegisterToetsVenster();
