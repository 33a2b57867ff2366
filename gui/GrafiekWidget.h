// The tab "Grafiek": the chart of the content, repainted at any size.
#pragma once

#include <memory>

#include <QWidget>

struct T_Inhoud;

class TGrafiekWidget final : public QWidget {
 public:
  explicit TGrafiekWidget(QWidget* Parent = nullptr);

  void ToonInhoud(std::shared_ptr<const T_Inhoud> Inhoud);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  std::shared_ptr<const T_Inhoud> inhoud_;
};
