#include "gui/KrommeWidget.h"

#include <QPainter>

#include "gui/QtTekenaar.h"

TKrommeWidget::TKrommeWidget(QWidget* Parent) : QWidget(Parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKrommeWidget::ToonGrafieken(std::vector<T_KrommeGrafiek> Grafieken) {
  grafieken_ = std::move(Grafieken);
  update();
}

QSize TKrommeWidget::sizeHint() const {
  const int line = fontMetrics().height();
  return QSize(line * 50, line * 30);
}

QSize TKrommeWidget::minimumSizeHint() const {
  const int line = fontMetrics().height();
  return QSize(line * 20, line * 12);
}

void TKrommeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  T_QtTekenaar tekenaar(painter, font());
  TekenKrommeGrafieken(
      tekenaar, {0, 0, static_cast<double>(width()), static_cast<double>(height())}, grafieken_);
}
