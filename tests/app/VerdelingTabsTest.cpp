// The three tabs of the "Verdeling" window and "Opslaan als…": what they
// show for a computation, the table's copy, the files written, and the
// screenshots for review.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <optional>
#include <utility>

#include "app/T_VerdelingWindow.h"
#include "core/T_MainWindow.h"
#include "gui/GrafiekWidget.h"
#include "gui/MethodenWidget.h"
#include "gui/TabelView.h"
#include "gui/VerdelingVenster.h"
#include "tests/app/MainWindowFixture.h"
#include "verdeling/Inhoud.h"
#include "verdeling/Tabel.h"

namespace {

// The window open on a computed form: n = 50, k = 20, p = 0.4, "P(x <= k)"
// with the binomial distribution's normal approximation.
class VerdelingTabsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Bereken("50", "20", "0.4", {id_LE, id_BinomiaalNormaal});
    Menu("&Grafiek en tabel");
    auto* main = dynamic_cast<T_MainWindow*>(G_Application.MainWindow);
    ASSERT_NE(main, nullptr);
    Venster = dynamic_cast<TVerdelingVenster*>(Widget(main->Verdeling->HWindow));
    ASSERT_NE(Venster, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Venster; }));
    ASSERT_NE(Venster->Inhoud(), nullptr);
  }
  const T_Inhoud& Inhoud() const { return *Venster->Inhoud(); }
  QString Path(const char* Name) const { return dir.filePath(QString::fromUtf8(Name)); }

  TVerdelingVenster* Venster = nullptr;
  QTemporaryDir dir;
};

TEST_F(VerdelingTabsTest, TableHighlightsKAndCopiesTheSelectedRowsTabSeparated) {
  Venster->Tabs()->setCurrentWidget(Venster->Tabel());
  TTabelView* view = Venster->Tabel();
  QAbstractItemModel* model = view->model();
  ASSERT_EQ(model->rowCount(), static_cast<int>(Inhoud().tabel.size()));
  ASSERT_EQ(model->columnCount(), 4);
  EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "P(x <= i)");
  const int k = static_cast<int>(Inhoud().rijVanK);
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
  const std::string expected = TabelTekst(Inhoud().tabel, k - 1, k + 2, '\t');
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
  EXPECT_EQ(QApplication::clipboard()->text().split('\n').size(), 4);
  EXPECT_EQ(QApplication::clipboard()->text().split('\n')[0].split('\t').size(), 4);
}

// All 100 000 counts: k = 0 far below the mass of Poisson with lambda =
// 99999. The row of k is in view and Ctrl+A, Ctrl+C copies every row.
TEST_F(VerdelingTabsTest, TableOfAHundredThousandRows) {
  Activate(Window);
  Bereken("99999", "0", "1", {id_LT, id_PoissonNormaal});
  Activate(Venster);
  Venster->Tabs()->setCurrentWidget(Venster->Tabel());
  TTabelView* view = Venster->Tabel();
  ASSERT_EQ(view->model()->rowCount(), 100000);
  EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->model()->index(0, 0))));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied.count('\n'), 100000);
  EXPECT_TRUE(copied.startsWith("0\t"));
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
  EXPECT_EQ(grid->verticalHeaderItem(hyper)->text(), "▶ Hypergeometrische verdeling");
  EXPECT_EQ(grid->verticalHeaderItem(used)->text(), "Binomiale verdeling, normaal benaderd");
  EXPECT_TRUE(methods->Toelichting()->text().startsWith(
      "▶ Zoek methode kiest Hypergeometrische verdeling: "));
  EXPECT_TRUE(
      methods->Toelichting()->text().contains(QString::fromStdString(Inhoud().methoden.regel)));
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
  EXPECT_EQ(lines[0], "i,P_is,P_tm,P_vanaf");
  EXPECT_TRUE(lines[1].startsWith(QString::number(Inhoud().getoond.lo) + ","));
  // No temporary file is left beside them.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

// Ctrl+S opens the standard file dialog; the kind follows the chosen filter
// and a name without extension gets the filter's. An existing file is
// replaced only when the user says so.
TEST_F(VerdelingTabsTest, CtrlSAsksForTheNameAndBeforeReplacing) {
  Venster->Tabs()->setCurrentWidget(Venster->Tabel());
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
      dialog->setDirectory(dir.path());
      dialog->selectFile(QStringLiteral("tabel"));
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
  EXPECT_TRUE(old.readAll().startsWith("i,P_is,P_tm,P_vanaf\n"));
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
// (the same tests run again with QT_SCALE_FACTOR=2).
TEST_F(VerdelingTabsTest, SavesScreenshots) {
  const QString dir = QStringLiteral(KVT_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  const QString scale = Venster->devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
  const std::pair<const char*, QWidget*> tabs[] = {{"grafiek", Venster->Grafiek()},
                                                   {"tabel", Venster->Tabel()},
                                                   {"methoden", Venster->Methoden()}};
  for (const auto& [tab, page] : tabs) {
    Venster->Tabs()->setCurrentWidget(page);
    EXPECT_TRUE(Venster->grab().save(dir + "/verdeling-" + tab + scale + ".png"));
  }
  // Many more counts than pixels: the bars join into an outline.
  Activate(Window);
  Bereken("99999", "50100", "0.5", {id_GE, id_BinomiaalFormule});
  Venster->Tabs()->setCurrentWidget(Venster->Grafiek());
  EXPECT_TRUE(Venster->grab().save(dir + "/verdeling-grafiek-omtrek" + scale + ".png"));
}

}  // namespace
