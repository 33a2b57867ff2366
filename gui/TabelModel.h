// The tab "Tabel": one row per count shown, as a model for a view that
// asks only for the rows it shows.
#pragma once

#include <memory>

#include <QAbstractTableModel>

struct T_Inhoud;

class TTabelModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void ToonInhoud(std::shared_ptr<const T_Inhoud> Inhoud);
  // The row of k.
  int RijVanK() const;
  // The column heads, then the rows in rising order, as tab-separated
  // lines for the clipboard.
  QString Tekst(const QList<int>& Rows) const;

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation,
                      int Role = Qt::DisplayRole) const override;

 private:
  std::shared_ptr<const T_Inhoud> inhoud_;
};
