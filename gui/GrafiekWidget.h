// The tab "Grafiek": the chart of the content, repainted at any size, with
// the options of the chart: the normal curve, the distribution function, a
// range a..b and the x range shown. The wheel and the keys +, − zoom about
// the cursor or the middle; 0 shows the full range.
#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "verdeling/GrafiekOpties.h"

struct T_Inhoud;

class TGrafiekWidget final : public QWidget {
 public:
  explicit TGrafiekWidget(QWidget* Parent = nullptr);

  // A new content: the chart starts with its start options, keeping the
  // distribution function and the range given here.
  void ToonInhoud(std::shared_ptr<const T_Inhoud> Inhoud);
  void ZetOpties(const T_GrafiekOpties& Opties);
  const T_GrafiekOpties& Opties() const { return opties_; }
  // The content as drawn now, or null.
  const T_Inhoud* Getoond() const { return getoond_.get(); }
  const T_Inhoud* Inhoud() const { return inhoud_.get(); }

  // Zoom by C_ZoomStap (In) or its inverse about x (pixels; the middle when
  // negative); the full range.
  void Zoom(bool In, double x = -1);
  void VolledigBereik();
  // Called after every change of the options.
  void BijWijziging(std::function<void()> Functie) { bijWijziging_ = std::move(Functie); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  void Herbereken();

  std::shared_ptr<const T_Inhoud> inhoud_;
  std::shared_ptr<const T_Inhoud> getoond_;
  T_GrafiekOpties opties_;
  std::function<void()> bijWijziging_;
};
