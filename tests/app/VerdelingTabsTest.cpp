// The three tabs of the "Verdeling" window and "Opslaan als…": what they
// show for a computation, the table's copy, the files written, and the
// screenshots for review.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <optional>
#include <utility>

#include "app/T_VerdelingWindow.h"
#include "app/Zijvensters.h"
#include "core/T_MainWindow.h"
#include "gui/GrafiekWidget.h"
#include "gui/MethodenWidget.h"
#include "gui/TabelView.h"
#include "gui/VerdelingVenster.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/SavedFiles.h"
#include "tests/app/ScreenshotChecks.h"
#include "verdeling/Inhoud.h"
#include "verdeling/Tabel.h"

namespace {

// The window open on a computed form: n = 50, k = 20, p = 0.4, "P(x <= k)"
// with the binomial distribution's normal approximation.
class VerdelingTabsTest : public MainWindowTest, protected SavedFiles {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Bereken("50", "20", "0.4", {id_LE, id_BinomiaalNormaal});
    Menu("&Grafiek en tabel");
    auto* main = dynamic_cast<T_MainWindow*>(G_Application.MainWindow);
    ASSERT_NE(main, nullptr);
    Venster =
        dynamic_cast<TVerdelingVenster*>(Widget(Zijvenster<T_VerdelingWindow>(*main)->HWindow));
    ASSERT_NE(Venster, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Venster; }));
    ASSERT_NE(Venster->Inhoud(), nullptr);
  }
  const T_Inhoud& Inhoud() const { return *Venster->Inhoud(); }

  TVerdelingVenster* Venster = nullptr;
};

TEST_F(VerdelingTabsTest, TableHighlightsKAndCopiesTheSelectedRowsTabSeparated) {
  Venster->Tabs()->setCurrentWidget(Venster->TabelPagina());
  TTabelView* view = Venster->Tabel();
  QAbstractItemModel* model = view->model();
  ASSERT_EQ(model->rowCount(), static_cast<int>(Inhoud().tabel.size()));
  // The exact binomial distribution, then the approximation's own values.
  ASSERT_EQ(model->columnCount(), 7);
  EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "P(x <= i)");
  EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), "benaderd\nP(x <= i)");
  EXPECT_TRUE(Venster->TabelKop()->isVisibleTo(Venster));
  EXPECT_TRUE(Venster->TabelKop()->text().contains("binomiale verdeling zelf"));
  EXPECT_TRUE(Venster->TabelVoet()->isHidden());
  const int k = static_cast<int>(Inhoud().rijVanK);
  // The row of k gives the form's P in the approximation's column, and the
  // exact value beside it differs (n = 50, p = 0.4, k = 20: 0.56103 exact).
  EXPECT_EQ(model->index(k, 5).data().toString(), Text(id_kans));
  EXPECT_EQ(model->index(k, 2).data().toString(), "0.56103");
  EXPECT_NE(model->index(k, 2).data().toString(), Text(id_kans));
  EXPECT_EQ(model->index(k, 0).data().toString(), "20");
  EXPECT_TRUE(model->index(k, 1).data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model->index(k + 1, 1).data(Qt::BackgroundRole).isValid());
  EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(model->index(k, 0))));
  // Five decimals as the form shows P.
  EXPECT_EQ(model->index(k, 2).data().toString().section('.', 1).size(), 5);

  view->setFocus();
  view->selectionModel()->clearSelection();
  for (int row : {k + 1, k - 1, k})
    view->selectionModel()->select(model->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QApplication::clipboard()->clear();
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  // A head line first, then the rows in rising order.
  const std::string expected =
      "i\tP(x = i)\tP(x <= i)\tP(x >= i)\tbenaderd P(x = i)\tbenaderd P(x <= i)\t"
      "benaderd P(x >= i)\n" +
      TabelTekst(Inhoud().tabel, k - 1, k + 2, '\t', true);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
  EXPECT_EQ(QApplication::clipboard()->text().split('\n').size(), 5);
  EXPECT_EQ(QApplication::clipboard()->text().split('\n')[1].split('\t').size(), 7);
}

// All 100 000 counts: k = 0 far below the mass of Poisson with lambda =
// 99999. The row of k is in view and Ctrl+A, Ctrl+C copies every row.
TEST_F(VerdelingTabsTest, TableOfAHundredThousandRows) {
  Activate(Window);
  Bereken("99999", "0", "1", {id_LT, id_PoissonNormaal});
  Activate(Venster);
  Venster->Tabs()->setCurrentWidget(Venster->TabelPagina());
  TTabelView* view = Venster->Tabel();
  ASSERT_EQ(view->model()->rowCount(), 100000);
  EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->model()->index(0, 0))));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied.count('\n'), 100001);
  EXPECT_TRUE(copied.startsWith("i\t"));
  EXPECT_TRUE(copied.section('\n', 1, 1).startsWith("0\t"));
}

// Dependent drawing with N: every method gives P; "Zoek methode" picks the
// hypergeometric one here and the note says why. Independent: the
// hypergeometric row has "—" with the reason.
TEST_F(VerdelingTabsTest, MethodsMarkTheChosenRowAndExplainTheMissingOnes) {
  TMethodenWidget* methods = Venster->Methoden();
  QTableWidget* grid = methods->Rooster();
  ASSERT_EQ(grid->rowCount(), 5);
  ASSERT_EQ(grid->columnCount(), 6);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "P(x  <  k)");
  const int hyper = id_Hypergeometrisch - id_BinomiaalFormule;
  EXPECT_EQ(grid->item(hyper, 1)->text(), "—");
  EXPECT_FALSE(grid->item(hyper, 1)->toolTip().isEmpty());
  EXPECT_TRUE(methods->Toelichting()->text().contains(grid->item(hyper, 1)->toolTip()));
  // The form's own result stands in the row of the method used.
  const int used = id_BinomiaalNormaal - id_BinomiaalFormule;
  EXPECT_EQ(grid->item(used, id_LE - id_LT)->text(), Text(id_kans));

  Activate(Window);
  QTest::mouseClick(Button(id_onafh), Qt::LeftButton);
  Type(id_Npop, "400");
  QTest::mouseClick(Button(id_Zoek), Qt::LeftButton);
  QTest::mouseClick(Button(id_Bereken), Qt::LeftButton);
  EXPECT_NE(grid->item(hyper, 1)->text(), "—");
  // Picked and used: both marks.
  EXPECT_EQ(grid->verticalHeaderItem(hyper)->text(), "▶ * Hypergeometrische verdeling");
  EXPECT_EQ(grid->verticalHeaderItem(used)->text(), "Binomiale verdeling, normaal benaderd");
  EXPECT_TRUE(methods->Toelichting()->text().startsWith(
      "▶ gebruikt: Hypergeometrische verdeling (de P van het formulier).\n"
      "* Zoek methode kiest Hypergeometrische verdeling: "));
  EXPECT_TRUE(
      methods->Toelichting()->text().contains(QString::fromStdString(Inhoud().methoden.regel)));
}

// Used and picked differ (the binomial formula, while "Zoek methode" would
// take the normal approximation for n = 20, p = 0.5): each its own mark.
// Rows are selected and copied with a head line, and the grid saves as CSV.
TEST_F(VerdelingTabsTest, MethodsMarkUsedAndPickedApartAndCopyAndSave) {
  Activate(Window);
  Bereken("20", "10", "0.5", {id_LE, id_BinomiaalFormule});
  TMethodenWidget* methods = Venster->Methoden();
  QTableWidget* grid = methods->Rooster();
  EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "▶ Binomiale verdeling, formule");
  EXPECT_EQ(grid->verticalHeaderItem(1)->text(), "* Binomiale verdeling, normaal benaderd");
  EXPECT_TRUE(methods->Toelichting()->text().startsWith(
      "▶ gebruikt: Binomiale verdeling, formule (de P van het formulier).\n"
      "* Zoek methode kiest Binomiale verdeling, normaal benaderd: "));
  EXPECT_EQ(grid->item(0, id_LE - id_LT)->text(), "0.58810");
  EXPECT_EQ(grid->item(0, C_AantalRelaties)->text(), "0");  // the reference itself

  Activate(Venster);
  Venster->ShowTab(id_VerdelingTabMethoden);
  grid->setFocus();
  grid->selectRow(1);
  QApplication::clipboard()->clear();
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "methode\tP(x  <  k)\tP(x <= k)\tP(x  =  k)\tP(x >= k)\tP(x  >  k)\tverschil\tzoek\t"
            "gebruikt\n"
            "Binomiale verdeling, normaal benaderd\t0.41153\t0.58847\t0.17694\t0.58847\t0.41153\t"
            "+0.00037\t1\t0\n");

  EXPECT_EQ(Venster->VoorgesteldeSoort(), TSoortBestand::MethodenCsv);
  ASSERT_TRUE(Venster->SlaOp(Path("methoden.csv"), TSoortBestand::MethodenCsv));
  QFile file(Path("methoden.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[1],
            "\"Binomiale verdeling, formule\",0.41190,0.58810,0.17620,0.58810,0.41190,0.00000,0,1");
  EXPECT_EQ(lines[5], "\"Hypergeometrische verdeling\",,,,,,,0,0");
}

// The Poisson formula's sums end at n: the table's footer and the chart's
// title give the mass above n (n = 20, lambda = 10: P(x > 20) = 0.0015883
// from exact fractions), so that P(x <= 20) = 0.99841 is not taken for 1.
TEST_F(VerdelingTabsTest, PoissonMassAboveNInFooterAndTitle) {
  Activate(Window);
  Bereken("20", "10", "0.5", {id_LE, id_PoissonFormule});
  EXPECT_EQ(Venster->Tabel()->model()->columnCount(), 4);
  EXPECT_TRUE(Venster->TabelKop()->isHidden());
  ASSERT_FALSE(Venster->TabelVoet()->isHidden());
  EXPECT_TRUE(Venster->TabelVoet()->text().contains("P(x > 20) = 0.00159 ontbreekt"));
  EXPECT_NEAR(static_cast<double>(Inhoud().tabel.back().tm + MassaBovenN(Inhoud().verdeling)), 1.0,
              1e-15);
  bool inTitle = false;
  for (const std::string& line : Inhoud().titel)
    inTitle = inTitle || line.find("P(x > 20) = 0.00159") != std::string::npos;
  EXPECT_TRUE(inTitle);
}

TEST_F(VerdelingTabsTest, SavesTheChartAsPngAndSvgAndTheTableAsCsv) {
  // A PNG of the asked size, at this device pixel ratio as well as at 2.
  for (double ratio : {1.0, 2.0}) {
    ASSERT_EQ(SlaPngOp(Path("grafiek.png"), Inhoud(), QSize(640, 400), ratio, Venster->font()), "");
    EXPECT_EQ(QImage(Path("grafiek.png")).size(), QSize(640, 400) * ratio);
  }
  // The window's own: the chart's size on the screen.
  ASSERT_TRUE(Venster->SlaOp(Path("scherm.png"), TSoortBestand::Png));
  EXPECT_EQ(QImage(Path("scherm.png")).size(),
            Venster->Grafiek()->size() * Venster->Grafiek()->devicePixelRatioF());

  ASSERT_TRUE(Venster->SlaOp(Path("grafiek.svg"), TSoortBestand::Svg));
  QSvgRenderer svg(Path("grafiek.svg"));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), Venster->Grafiek()->size()));

  ASSERT_TRUE(Venster->SlaOp(Path("tabel.csv"), TSoortBestand::Csv));
  QFile csv(Path("tabel.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), static_cast<int>(Inhoud().tabel.size()) + 1);
  EXPECT_EQ(lines[0], "i,P_is,P_tm,P_vanaf,P_is_benaderd,P_tm_benaderd,P_vanaf_benaderd");
  EXPECT_TRUE(lines[1].startsWith(QString::number(Inhoud().getoond.lo) + ","));
  // No temporary file is left beside them.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

// A save onto a symbolic link replaces the link's target in its own
// folder and leaves the link a link.
TEST_F(VerdelingTabsTest, SavingOntoALinkReplacesItsTarget) {
  ASSERT_TRUE(QDir().mkpath(Path("doel")));
  {
    QFile old(Path("doel/tabel.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("oud\n");
  }
  ASSERT_TRUE(QFile::link(Path("doel/tabel.csv"), Path("koppeling.csv")));
  ASSERT_TRUE(Venster->SlaOp(Path("koppeling.csv"), TSoortBestand::Csv));
  EXPECT_TRUE(QFileInfo(Path("koppeling.csv")).isSymLink());
  EXPECT_TRUE(Read("doel/tabel.csv").startsWith("i,P_is,P_tm,P_vanaf"));
  EXPECT_EQ(QDir(Path("doel")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Ctrl+S opens the standard file dialog; the kind follows the chosen filter
// and a name without extension gets the filter's. An existing file is
// replaced only when the user says so.
TEST_F(VerdelingTabsTest, CtrlSAsksForTheNameAndBeforeReplacing) {
  Venster->Tabs()->setCurrentWidget(Venster->TabelPagina());
  // Ctrl+S, the name "tabel", and the answer to the question whether to
  // replace the file (none expected when Replace is empty).
  auto saveAs = [this](std::optional<QMessageBox::StandardButton> Replace) {
    bool asked = false, question = false;
    OnModal([&](QWidget* Modal) {
      auto* dialog = qobject_cast<QFileDialog*>(Modal);
      ASSERT_NE(dialog, nullptr);
      asked = true;
      EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
      EXPECT_TRUE(dialog->selectedNameFilter().contains("*.csv"));
      // The name from the method and values; from the second time on the
      // folder saved to.
      EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                "binomiaal-normaal-n50-k20-p0.4-tabel.csv");
      if (QFile::exists(Path("tabel.csv"))) {
        EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()), QFileInfo(dir.path()));
      }
      // The name as typed into the name field, with nothing chosen in the
      // list: the dialog lists the folder in the background and, once the
      // listing arrives, selects in it anew, which would take precedence.
      dialog->setDirectory(dir.path());
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(edit, nullptr);
      for (auto* view : dialog->findChildren<QAbstractItemView*>()) view->clearSelection();
      edit->setText(QStringLiteral("tabel"));
      if (Replace) {
        OnModal([&](QWidget* Box) {
          auto* box = qobject_cast<QMessageBox*>(Box);
          ASSERT_NE(box, nullptr);
          question = true;
          box->button(*Replace)->click();
        });
      }
      static_cast<QDialog*>(dialog)->accept();  // as the dialog's Save button does
      // Not replacing leaves the dialog open.
      if (dialog->isVisible()) dialog->reject();
    });
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Venster; }));
    Venster->Tabel()->setFocus();
    QTest::keyClick(Venster->Tabel(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    EXPECT_EQ(question, Replace.has_value());
  };
  saveAs(std::nullopt);
  ASSERT_TRUE(QFile::exists(Path("tabel.csv")));

  QFile old(Path("tabel.csv"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
  old.write("oud\n");
  old.close();
  saveAs(QMessageBox::No);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "oud\n");
  old.close();
  saveAs(QMessageBox::Yes);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_TRUE(old.readAll().startsWith("i,P_is,P_tm,P_vanaf,P_is_benaderd"));
}

// A file that cannot be written: a message in Dutch, no file, no
// temporary file, and what stands at the path stays.
TEST_F(VerdelingTabsTest, AFailedWriteSaysWhyAndLeavesNoFile) {
  const QString missing = Path("weg/grafiek.png");
  struct Case {
    QString Path;
    TSoortBestand Soort;
  };
  QDir().mkpath(Path("map.csv"));
  for (const Case& c :
       {Case{missing, TSoortBestand::Png}, Case{Path("weg/g.svg"), TSoortBestand::Svg},
        Case{Path("map.csv"), TSoortBestand::Csv}}) {
    SCOPED_TRACE(c.Path.toStdString());
    QString title, text, why;
    OnModal([&](QWidget* Modal) {
      auto* box = qobject_cast<QMessageBox*>(Modal);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      why = box->informativeText();
      QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(Venster->SlaOp(c.Path, c.Soort));
    EXPECT_EQ(title, "Opslaan mislukt");
    EXPECT_EQ(text, c.Path + " is niet opgeslagen.");
    EXPECT_FALSE(why.isEmpty());
  }
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_TRUE(QFileInfo(Path("map.csv")).isDir());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// Pictures of the three tabs for review, named for the device pixel ratio
// (the same tests run again with QT_SCALE_FACTOR=2), at the window's own
// size with nothing cut off, read back: the bars of P(x <= 20) red and the
// others grey; the row of k highlighted in the table as painted; every
// method in view. Then many more counts than pixels, P(x >= 50100): the
// bars join into an outline, red right of grey.
TEST_F(VerdelingTabsTest, SavesScreenshots) {
  const QString scale = Venster->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
  ShowAtWantedSize(Venster);

  Venster->ShowTab(id_VerdelingTabGrafiek);
  QImage picture = Screenshot(Venster, "verdeling-grafiek" + scale);
  // P(x <= k), k = 20.
  ExpectBarColours(picture, Venster, Venster->Grafiek(), 20, 12, 28, [](int i) { return i <= 20; });

  Venster->ShowTab(id_VerdelingTabTabel);
  picture = Screenshot(Venster, "verdeling-tabel" + scale);
  TTabelView* view = Venster->Tabel();
  const QRect viewport = AreaOf(Venster, view->viewport());
  const double ratio = Venster->devicePixelRatioF();
  // A pixel of a row's cell of P(x = i), right of its number.
  auto cellPixel = [&](int Row) -> QRgb {
    const QRect cell = view->visualRect(view->model()->index(Row, 1));
    EXPECT_TRUE(view->viewport()->rect().contains(cell)) << "row " << Row;
    return picture.pixel(viewport.x() + static_cast<int>((cell.right() - 2) * ratio),
                         viewport.y() + static_cast<int>(cell.center().y() * ratio));
  };
  const int k = static_cast<int>(Inhoud().rijVanK);
  EXPECT_EQ(cellPixel(k), qRgb(0xFF, 0xD8, 0xD8));
  EXPECT_NE(cellPixel(k + 1), cellPixel(k));
  EXPECT_NE(cellPixel(k - 1), cellPixel(k));

  Venster->ShowTab(id_VerdelingTabMethoden);
  Screenshot(Venster, "verdeling-methoden" + scale);
  ExpectEveryRowInView(Venster, Venster->Methoden()->Rooster());

  Activate(Window);
  Bereken("99999", "50100", "0.5", {id_GE, id_BinomiaalFormule});
  Venster->ShowTab(id_VerdelingTabGrafiek);
  picture = Screenshot(Venster, "verdeling-grafiek-omtrek" + scale);
  const QRect chart = AreaOf(Venster, Venster->Grafiek());
  const std::vector<int> axes = AxisRows(picture, chart);
  ASSERT_EQ(axes.size(), 1u);
  int lastGrey = -1, firstRed = -1;
  for (int x = chart.left(); x <= chart.right(); ++x) {
    const QRgb c = picture.pixel(x, axes[0] - 2);
    if (c == kBarGrey) lastGrey = x;
    if (c == kIconRed && firstRed < 0) firstRed = x;
  }
  ASSERT_GE(lastGrey, 0);
  ASSERT_GE(firstRed, 0);
  EXPECT_LT(lastGrey, firstRed);
  // The red starts between the counts 50099 and 50100 on the x axis.
  std::vector<TPlot> plots = Plots(picture, chart);
  ASSERT_EQ(plots.size(), 1u);
  ASSERT_NE(Venster->Grafiek()->Getoond(), nullptr);
  plots[0].xVan = static_cast<double>(Venster->Grafiek()->Getoond()->xVan);
  plots[0].xTot = static_cast<double>(Venster->Grafiek()->Getoond()->xTot);
  EXPECT_NEAR(firstRed, plots[0].Column(50099.5), 2 * ratio);
}

}  // namespace
