#include "gui/GrafiekWidget.h"

#include <QPainter>

#include "gui/QtTekenaar.h"
#include "verdeling/Grafiek.h"
#include "verdeling/Inhoud.h"

TGrafiekWidget::TGrafiekWidget(QWidget* Parent) : QWidget(Parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGrafiekWidget::ToonInhoud(std::shared_ptr<const T_Inhoud> Inhoud) {
  inhoud_ = std::move(Inhoud);
  update();
}

QSize TGrafiekWidget::sizeHint() const {
  const int line = fontMetrics().height();
  return QSize(line * 50, line * 30);
}

QSize TGrafiekWidget::minimumSizeHint() const {
  const int line = fontMetrics().height();
  return QSize(line * 20, line * 12);
}

void TGrafiekWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (inhoud_) {
    T_QtTekenaar tekenaar(painter, font());
    TekenGrafiek(tekenaar, {0, 0, static_cast<double>(width()), static_cast<double>(height())},
                 *inhoud_);
  } else {
    painter.fillRect(rect(), Qt::white);
  }
}
