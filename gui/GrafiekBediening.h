// The controls of the chart below the tabs of the "Verdeling" window:
// "normale kromme", "verdelingsfunctie", "Volledig bereik", and the range
// "a =", "b =" with "Bereik tonen" (or Enter in either field). A bad
// bound gets a message as the form's fields do: the text stays and the
// focus goes back to it. Both fields empty: no range of one's own.
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TGrafiekWidget;

class TGrafiekBediening final : public QWidget {
 public:
  TGrafiekBediening(TGrafiekWidget* Grafiek, QWidget* Parent);

  // Reads a and b and shows the range; false after a message.
  bool ToonBereik();

  QCheckBox* Kromme() const { return kromme_; }
  QCheckBox* Verdelingsfunctie() const { return verdelingsfunctie_; }
  QLineEdit* A() const { return a_; }
  QLineEdit* B() const { return b_; }
  QPushButton* Tonen() const { return tonen_; }
  QPushButton* Volledig() const { return volledig_; }

 private:
  // The check boxes as the chart's options are.
  void Volg();

  TGrafiekWidget* grafiek_;
  QCheckBox* kromme_;
  QCheckBox* verdelingsfunctie_;
  QLineEdit* a_;
  QLineEdit* b_;
  QPushButton* tonen_;
  QPushButton* volledig_;
};
