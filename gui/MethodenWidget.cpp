#include "gui/MethodenWidget.h"

#include <QLabel>
#include <QTableWidget>

#include "gui/MethodenRooster.h"
#include "verdeling/Inhoud.h"

namespace {

QString Tekst(const std::string& Text) { return QString::fromStdString(Text); }

constexpr int C_VerschilKolom = C_AantalRelaties;
constexpr const char* C_Gekozen = "▶ ";

}  // namespace

TMethodenWidget::TMethodenWidget(QWidget* Parent)
    : QWidget(Parent),
      rooster_(new QTableWidget(C_AantalMethoden, C_AantalRelaties + 1, this)),
      toelichting_(new QLabel(this)) {
  ZetMethodenRooster(this, rooster_, toelichting_);
}

void TMethodenWidget::ToonInhoud(std::shared_ptr<const T_Inhoud> Inhoud) {
  if (!Inhoud) return;
  const T_Methoden& m = Inhoud->methoden;
  const int current = Inhoud->berekening.Oper - id_LT;
  QStringList heads;
  for (const char* relatie : m.relaties) heads << QString::fromUtf8(relatie ? relatie : "");
  heads << QStringLiteral("verschil met\nexact");
  rooster_->setHorizontalHeaderLabels(heads);

  QFont bold = font();
  bold.setBold(true);
  QStringList notes;
  QString chosen;
  for (int r = 0; r < C_AantalMethoden; ++r) {
    const T_MethodeRij& row = m.rijen[static_cast<std::size_t>(r)];
    QString name = QString::fromUtf8(row.naam);
    if (row.gekozen) {
      name = QString::fromUtf8(C_Gekozen) + name;
      chosen = QString::fromUtf8(row.naam);
    }
    auto* head = new QTableWidgetItem(name);
    if (row.gekozen) head->setFont(bold);
    rooster_->setVerticalHeaderItem(r, head);
    for (int c = 0; c <= C_VerschilKolom; ++c) {
      const std::string& text =
          c == C_VerschilKolom ? row.verschilTekst : row.tekst[static_cast<std::size_t>(c)];
      auto* cell = new QTableWidgetItem(Tekst(text));
      cell->setTextAlignment(row.beschikbaar ? Qt::AlignRight | Qt::AlignVCenter
                                             : Qt::AlignHCenter | Qt::AlignVCenter);
      if (!row.beschikbaar) cell->setToolTip(Tekst(row.reden));
      if (row.gekozen) cell->setBackground(QColor(0xFF, 0xD8, 0xD8));
      if (c == current || c == C_VerschilKolom) cell->setFont(bold);
      rooster_->setItem(r, c, cell);
    }
    if (!row.beschikbaar)
      notes << QStringLiteral("— %1: %2").arg(QString::fromUtf8(row.naam), Tekst(row.reden));
  }
  QString text = QStringLiteral("%1Zoek methode kiest %2: %3.")
                     .arg(QString::fromUtf8(C_Gekozen), chosen, Tekst(m.regel));
  text += QStringLiteral("\nVerschil met exact: P voor %1 min die van %2.")
              .arg(QString::fromUtf8(m.relaties[static_cast<std::size_t>(current)]),
                   QString::fromUtf8(Rij(m, m.referentie).naam));
  for (const QString& note : notes) text += QLatin1Char('\n') + note;
  toelichting_->setText(text);
}
