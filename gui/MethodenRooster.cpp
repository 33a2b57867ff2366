#include "gui/MethodenRooster.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

void ZetMethodenRooster(QWidget* Tab, QTableWidget* Rooster, QLabel* Toelichting) {
  auto* layout = new QVBoxLayout(Tab);
  layout->addWidget(Rooster);
  layout->addWidget(Toelichting);
  layout->addStretch(1);
  Rooster->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Rooster->setSelectionMode(QAbstractItemView::NoSelection);
  Rooster->setFocusPolicy(Qt::NoFocus);
  Rooster->setWordWrap(false);
  Rooster->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Rooster->horizontalHeader()->setStretchLastSection(true);
  Rooster->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // As high as its rows, with the note right below.
  Rooster->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  Rooster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Rooster->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  Toelichting->setWordWrap(true);
  Toelichting->setTextFormat(Qt::PlainText);
  Toelichting->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
