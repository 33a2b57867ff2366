// The "Steekproefplan" window: the lot and the plan (N, n, c, the model),
// the requirements (AQL with alpha, LTPD with beta), and the tabs "Plan
// beoordelen" (the answer, "vergelijk met vorig plan" and the OC, AOQ and
// ATI charts) and "Plan ontwerpen" (the smallest plan, its OC chart,
// "Overnemen"); "Opslaan als…" (Ctrl+S) saves the charts of the tab shown
// as PNG or SVG, or their points as CSV.
#pragma once

#include <array>
#include <optional>

#include "gui/Opslaan.h"
#include "platform/qt/QtWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TKrommeWidget;
class T_SteekproefplanWindow;
enum class T_KeuringsVeld;

class TSteekproefplanVenster final : public TQtWindow {
 public:
  TSteekproefplanVenster(QWidget* Owner, T_SteekproefplanWindow* Object);
  ~TSteekproefplanVenster() override;

  // The object's inputs, last judgement and last design.
  void Refresh() override;

  // "Beoordelen", "Ontwerpen": a refused input gets the focus back, its
  // text kept.
  void Beoordelen();
  void Ontwerpen();
  void Overnemen();
  void Vergelijk(bool Aan);
  void OpslaanAls();
  // Writes the file of the tab's charts; on failure a message box says why.
  bool SlaOp(const QString& Path, TSoortBestand Soort);

  QTabWidget* Tabs() const { return tabs_; }
  QWidget* BeoordeelTab() const { return beoordeelTab_; }
  QWidget* OntwerpTab() const { return ontwerpTab_; }
  QLineEdit* N() const { return N_; }
  QLineEdit* SteekproefN() const { return n_; }
  QLineEdit* C() const { return c_; }
  QLineEdit* AQL() const { return aql_; }
  QLineEdit* Alfa() const { return alfa_; }
  QLineEdit* LTPD() const { return ltpd_; }
  QLineEdit* Beta() const { return beta_; }
  // The model buttons in the order binomial, hypergeometric, Poisson, then
  // the normal approximations of the binomial and of Poisson.
  QRadioButton* Model(int I) const { return model_[static_cast<std::size_t>(I)]; }
  QPushButton* BeoordeelKnop() const { return beoordeel_; }
  QPushButton* OntwerpKnop() const { return ontwerp_; }
  QPushButton* OvernemenKnop() const { return overnemen_; }
  QCheckBox* VergelijkKnop() const { return vergelijk_; }
  QLabel* BeoordelingAntwoord() const { return beoordeling_; }
  QLabel* OntwerpAntwoord() const { return ontwerpAntwoord_; }
  TKrommeWidget* Krommen() const { return krommen_; }
  // The OC chart of the designed plan, in "Plan ontwerpen".
  TKrommeWidget* OntwerpKromme() const { return ontwerpKromme_; }

 private:
  T_SteekproefplanWindow* PlanObject() const;
  // The typed inputs into the object, and back.
  void NaarObject();
  void VanObject();
  // The field of a refused input gets the focus, its text selected.
  void Weiger(T_KeuringsVeld Veld);
  // Shows Tab and runs the object's Opdracht on the typed inputs.
  void Voer(QWidget* Tab, std::optional<T_KeuringsVeld> (T_SteekproefplanWindow::*Opdracht)());
  // Enter in a field: the action of the tab shown.
  void Enter();

  QLineEdit* N_;
  QLineEdit* n_;
  QLineEdit* c_;
  QLineEdit* aql_;
  QLineEdit* alfa_;
  QLineEdit* ltpd_;
  QLineEdit* beta_;
  std::array<QRadioButton*, 5> model_{};
  QPushButton* beoordeel_;
  QPushButton* ontwerp_;
  QPushButton* overnemen_;
  QCheckBox* vergelijk_;
  QLabel* beoordeling_;
  QLabel* ontwerpAntwoord_;
  QTabWidget* tabs_;
  QWidget* beoordeelTab_;
  QWidget* ontwerpTab_;
  TKrommeWidget* krommen_;
  TKrommeWidget* ontwerpKromme_;
};

// The window of the class T_SteekproefplanWindow::ClassName from now on.
void RegisterSteekproefplanVenster();
