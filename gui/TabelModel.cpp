#include "gui/TabelModel.h"

#include <algorithm>

#include <QColor>
#include <QFont>

#include "verdeling/Inhoud.h"
#include "verdeling/Tabel.h"

void TTabelModel::ToonInhoud(std::shared_ptr<const T_Inhoud> Inhoud) {
  beginResetModel();
  inhoud_ = std::move(Inhoud);
  endResetModel();
}

int TTabelModel::RijVanK() const { return inhoud_ ? static_cast<int>(inhoud_->rijVanK) : 0; }

QString TTabelModel::Tekst(const QList<int>& Rows) const {
  if (!inhoud_) return {};
  QList<int> rows = Rows;
  std::sort(rows.begin(), rows.end());
  std::string text;
  for (int row : rows)
    if (row >= 0 && row < rowCount())
      text += TabelTekst(inhoud_->tabel, static_cast<std::size_t>(row),
                         static_cast<std::size_t>(row) + 1, '\t');
  return QString::fromStdString(text);
}

int TTabelModel::rowCount(const QModelIndex& Parent) const {
  return Parent.isValid() || !inhoud_ ? 0 : static_cast<int>(inhoud_->tabel.size());
}

int TTabelModel::columnCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : static_cast<int>(C_TabelKoppen.size());
}

QVariant TTabelModel::data(const QModelIndex& Index, int Role) const {
  if (!inhoud_ || !Index.isValid() || Index.row() >= rowCount()) return {};
  const bool rowOfK = static_cast<std::size_t>(Index.row()) == inhoud_->rijVanK;
  switch (Role) {
    case Qt::DisplayRole:
      return QString::fromStdString(
          TabelTeksten(inhoud_->tabel[static_cast<std::size_t>(Index.row())])[Index.column()]);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (rowOfK) return QColor(0xFF, 0xD8, 0xD8);
      return {};
    case Qt::FontRole:
      if (rowOfK) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default: return {};
  }
}

QVariant TTabelModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
      Section >= columnCount())
    return {};
  return QString::fromUtf8(C_TabelKoppen[static_cast<std::size_t>(Section)]);
}
