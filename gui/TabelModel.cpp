/*
 * Presents the table of a T_Inhoud to Qt's views, making texts, colours and fonts only when a view
 * asks for them. The content is shared and read-only; ToonInhoud replaces it whole, and every
 * answer is derived from it. Before the first content there are no rows, but the ordinary column
 * heads are already there. tabelBenaderd decides whether extra columns follow, so column count,
 * heads and cell texts must all use the same flag.
 */
#include "gui/TabelModel.h"

#include <algorithm>

#include <QColor>
#include <QFont>

#include "verdeling/Inhoud.h"
#include "verdeling/Tabel.h"

void TTabelModel::ToonInhoud(std::shared_ptr<const T_Inhoud> Inhoud) {
  // The pointer changes between the two reset calls because rows and columns can both change;
  // views then drop the indexes and counts of the old table.
  beginResetModel();
  inhoud_ = std::move(Inhoud);
  endResetModel();
}

int TTabelModel::RijVanK() const { return inhoud_ ? static_cast<int>(inhoud_->rijVanK) : 0; }

QString TTabelModel::Tekst(const QList<int>& Rows) const {
  if (!inhoud_) return {};
  QList<int> rows = Rows;
  // A selection can come in the order of clicking: rows 7 and 2 are copied as 2, then 7. Rows
  // outside the table are skipped below.
  std::sort(rows.begin(), rows.end());
  const bool benaderd = inhoud_->tabelBenaderd;
  std::string text;
  // append returns text itself, so the head is added after the separator; the first head finds
  // text empty and gets no tab before it.
  for (const std::string& kop : TabelKoppen(benaderd)) text.append(text.empty() ? "" : "\t") += kop;
  text += '\n';
  for (int row : rows)
    if (row >= 0 && row < rowCount())
      text += TabelTekst(inhoud_->tabel, static_cast<std::size_t>(row),
                         static_cast<std::size_t>(row) + 1, '\t', benaderd);
  return QString::fromStdString(text);
}

int TTabelModel::rowCount(const QModelIndex& Parent) const {
  // A table has no rows below a cell, hence 0 for a valid Parent.
  return Parent.isValid() || !inhoud_ ? 0 : static_cast<int>(inhoud_->tabel.size());
}

int TTabelModel::columnCount(const QModelIndex& Parent) const {
  if (Parent.isValid()) return 0;
  return static_cast<int>(C_TabelKoppen.size() +
                          (inhoud_ && inhoud_->tabelBenaderd ? C_TabelBenaderdKoppen.size() : 0));
}

QVariant TTabelModel::data(const QModelIndex& Index, int Role) const {
  if (!inhoud_ || !Index.isValid() || Index.row() >= rowCount()) return {};
  const bool rowOfK = static_cast<std::size_t>(Index.row()) == inhoud_->rijVanK;
  switch (Role) {
    case Qt::DisplayRole:
      return QString::fromStdString(
          TabelTeksten(inhoud_->tabel[static_cast<std::size_t>(Index.row())],
                       inhoud_->tabelBenaderd)[static_cast<std::size_t>(Index.column())]);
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
  const bool benaderd = inhoud_ && inhoud_->tabelBenaderd;
  // "benaderd" on a line of its own, so that the columns keep their width.
  return QString::fromStdString(TabelKoppen(benaderd)[static_cast<std::size_t>(Section)])
      .replace(QStringLiteral("benaderd "), QStringLiteral("benaderd\n"));
}
