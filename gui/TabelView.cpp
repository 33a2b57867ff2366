/*
 * Shows a TTabelModel as whole selectable rows, copies the selection as text and brings the row of
 * k into the middle. A scroll asked for while the view is hidden is remembered in scrollPending_
 * and done by showEvent.
 */
#include "gui/TabelView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include "gui/TabelModel.h"

TTabelView::TTabelView(TTabelModel* Model, QWidget* Parent) : QTableView(Parent), model_(Model) {
  setModel(Model);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  verticalHeader()->hide();
  // One height for every row: the view never measures a hundred thousand.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // One and a half text heights: 16 gives 16 + 8 = 24.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + fontMetrics().height() / 2);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void TTabelView::ToonRijVanK() {
  scrollPending_ = true;
  if (isVisible()) ScrollToK();
}

void TTabelView::ScrollToK() {
  scrollPending_ = false;
  // An empty table has no row to scroll to; the request is already cleared, so new content needs a
  // new ToonRijVanK.
  if (model_->rowCount() == 0) return;
  scrollTo(model_->index(model_->RijVanK(), 0), QAbstractItemView::PositionAtCenter);
}

void TTabelView::showEvent(QShowEvent* Event) {
  QTableView::showEvent(Event);
  if (scrollPending_) ScrollToK();
}

void TTabelView::Kopieer() {
  QList<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows << index.row();
  // With nothing selected the clipboard keeps what it had.
  if (!rows.isEmpty()) QApplication::clipboard()->setText(model_->Tekst(rows));
}

void TTabelView::keyPressEvent(QKeyEvent* Event) {
  if (Event == QKeySequence::Copy) {
    Kopieer();
    Event->accept();
    return;
  }
  QTableView::keyPressEvent(Event);
}
