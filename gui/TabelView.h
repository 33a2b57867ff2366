// The view of the tab "Tabel": whole rows are selected, the row of k is
// scrolled into view, and Ctrl+C copies the selected rows as tab-separated
// lines that paste into a spreadsheet.
#pragma once

#include <QTableView>

class TTabelModel;

class TTabelView final : public QTableView {
 public:
  TTabelView(TTabelModel* Model, QWidget* Parent = nullptr);

  // After new content: the row of k in the middle of the view.
  void ToonRijVanK();
  // The selected rows to the clipboard.
  void Kopieer();

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

 private:
  void ScrollToK();

  TTabelModel* model_;
  // New content waits for the view's size to scroll.
  bool scrollPending_ = false;
};
