// The tab "Methoden" of the "Toetsen" window: the same test under each of
// the five methods, its critical region, overschrijdingskans, actual
// significance and decision side by side; the form's method marked, and
// a note says why a method cannot run.
#pragma once

#include <QWidget>

#include "core/Berekening.h"
#include "toets/Toets.h"

class QLabel;
class QTableWidget;

class TToetsMethodenWidget final : public QWidget {
 public:
  explicit TToetsMethodenWidget(QWidget* Parent = nullptr);

  // The test on B (p as p0) with Vraag's alternative and alpha.
  void Toon(const T_Berekening& B, const T_ToetsVraag& Vraag);
  void Leeg();

  QTableWidget* Rooster() const { return rooster_; }
  QLabel* Toelichting() const { return toelichting_; }

 private:
  QTableWidget* rooster_;
  QLabel* toelichting_;
};
