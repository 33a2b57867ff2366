// The tab "Methoden": every method's P for every relation of this form and
// its difference from the exact reference; the row "Zoek methode" picks is
// marked, and a note below gives the rule that decided and why a method
// gives nothing.
#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QTableWidget;
struct T_Inhoud;

class TMethodenWidget final : public QWidget {
 public:
  explicit TMethodenWidget(QWidget* Parent = nullptr);

  void ToonInhoud(std::shared_ptr<const T_Inhoud> Inhoud);

  QTableWidget* Rooster() const { return rooster_; }
  QLabel* Toelichting() const { return toelichting_; }

 private:
  QTableWidget* rooster_;
  QLabel* toelichting_;
};
