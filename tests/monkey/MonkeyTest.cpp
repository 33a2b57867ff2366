// Ten thousand random events on the main window: keys to whatever has the
// focus, texts typed into the edits, clicks on every control but "Stop",
// and the Help menu's commands. A timer closes each message box and the
// explanation dialog as it appears. After every event the window is still
// there, each radio group has exactly one button checked, P is a text of 7
// characters showing the record's P, no modal window is left open and the
// main window is active again after one closed; an event that showed
// "fout" or a Help window has not changed what was typed. Escape then ends
// the program. KVT_MONKEY_EVENTS sets another number of events.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "core/T_MainWindow.h"
#include "form/NumberText.h"
#include "form/T_MainDlgBuf.h"
#include "tests/app/MainWindowFixture.h"

namespace {

constexpr int kEdits[] = {id_n, id_Npop, id_k, id_p};
constexpr int kClickable[] = {id_n,
                              id_Npop,
                              id_k,
                              id_p,
                              id_kans,
                              id_LT,
                              id_LE,
                              id_EQ,
                              id_GE,
                              id_GT,
                              id_onafh,
                              id_Zoek,
                              id_BinomiaalFormule,
                              id_BinomiaalNormaal,
                              id_PoissonFormule,
                              id_PoissonNormaal,
                              id_Hypergeometrisch,
                              id_Bereken};
// Keys: editing, moving between and within the controls, pressing.
const Qt::Key kKeys[] = {Qt::Key_0,         Qt::Key_1,         Qt::Key_5,      Qt::Key_9,
                         Qt::Key_Period,    Qt::Key_E,         Qt::Key_Minus,  Qt::Key_Space,
                         Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                         Qt::Key_Right,     Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Home,
                         Qt::Key_End,       Qt::Key_Tab,       Qt::Key_Tab,    Qt::Key_Backtab,
                         Qt::Key_Return,    Qt::Key_Enter};
// What a user types into each edit: mostly values that fit, in every
// spelling; and slips, for any of them.
const char* const kSizes[] = {"0",     "7",   "12",  "100", "999", "5000",
                              "99999", "$1F", "+30", " 40", "007"};
const char* const kPopulations[] = {"99999", "50000", "$FFFF", "12000", "1000", "100"};
const char* const kCounts[] = {"0", "1", "2", "3", "5", "$A"};
const char* const kProbabilities[] = {"0",       "1",      "0.5",  ".25",  "1E-3",   "0.01",
                                      "0.99999", "0.1234", "5E-1", "+.75", "0.00001"};
const char* const kSlips[] = {"100000", "-1", "0,5", "abc",        "5 ",     "1.00001",   "E",
                              "$",      "-",  ".",   "2147483648", "1e4932", "$FFFFFFFF", "x"};

long EventCount() {
  const char* env = std::getenv("KVT_MONKEY_EVENTS");
  return env ? std::atol(env) : 10000;
}

class MonkeyTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Closes whatever modal window opens, each time in one of the ways a
    // user would, and notes its caption.
    closer_.setInterval(1);
    QObject::connect(&closer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      modals_.push_back(modal->windowTitle().toStdString());
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box && box->windowTitle() == "fout") texts_.push_back(box->text().toStdString());
      switch (Pick(3)) {
        case 0: QTest::keyClick(modal, Qt::Key_Return); break;
        case 1: QTest::keyClick(modal, Qt::Key_Escape); break;
        default: modal->close();
      }
    });
    closer_.start();
  }
  void TearDown() override {
    closer_.stop();
    MainWindowTest::TearDown();
  }

  int Pick(int Choices) { return std::uniform_int_distribution<int>(0, Choices - 1)(rng_); }
  template <class T, std::size_t N>
  T Any(const T (&Items)[N]) {
    return Items[Pick(int(N))];
  }

  // One random event, described in What.
  void Act(std::string& What) {
    QWidget* stop = Item(id_Stop);
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2: {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = Window;
        Qt::Key key = Any(kKeys);
        // Return, Enter and Space on "Stop" would press it.
        if (target == stop &&
            (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
          key = Qt::Key_Tab;
        What = "key " + std::to_string(key) + " to " + target->metaObject()->className();
        QTest::keyClick(target, key);
        break;
      }
      case 3:
      case 4:
      case 5: {
        const int id = Any(kEdits);
        std::string text;
        if (Pick(6) == 0)
          text = Any(kSlips);
        else if (id == id_p)
          text = Any(kProbabilities);
        else if (id == id_k)
          text = Any(kCounts);
        else if (id == id_n)
          text = Any(kSizes);
        else
          text = Any(kPopulations);
        What = "type '" + text + "' in " + std::to_string(id);
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        if (Pick(4)) edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(text));
        break;
      }
      case 6:
      case 7:
      case 8: {
        const int id = Pick(3) ? Any(kClickable) : id_Bereken;
        What = "click " + std::to_string(id);
        QTest::mouseClick(Item(id), Qt::LeftButton);
        break;
      }
      default: {
        const char* command = Pick(2) ? "&Uitleg" : "&Info";
        What = std::string("menu ") + command;
        Menu(command);
      }
    }
  }

  std::vector<QString> Typed() const {
    std::vector<QString> texts;
    for (int id : kEdits) texts.push_back(Text(id));
    return texts;
  }

  std::mt19937 rng_{4711};
  QTimer closer_;
  std::vector<std::string> modals_, texts_;
};

TEST_F(MonkeyTest, RandomEventsKeepTheFormWhole) {
  QPointer<QWidget> window = Window;
  const long count = EventCount();
  std::map<std::string, int> shown;  // modal windows by caption, messages by text
  int results = 0;                   // events after which P changed
  for (long i = 0; i < count; ++i) {
    const std::vector<QString> before = Typed();
    const QString oldP = Text(id_kans);
    modals_.clear();
    texts_.clear();
    std::string what;
    Act(what);
    SCOPED_TRACE("event " + std::to_string(i) + ": " + what);

    ASSERT_FALSE(Closed());
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(ActiveModal(), nullptr);
    ASSERT_LE(modals_.size(), 1u);
    const bool menu = what.rfind("menu", 0) == 0;
    if (menu) {
      ASSERT_EQ(modals_.size(), 1u);
    }
    // A closed modal window hands the activation back to the main window,
    // and with it the focus, once the queue has been worked off.
    if (!modals_.empty()) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000));
      ASSERT_NE(QApplication::focusWidget(), nullptr);
    }
    ASSERT_EQ(CheckedIn(id_LT, id_GT).size(), 1u);
    ASSERT_EQ(CheckedIn(id_BinomiaalFormule, id_Hypergeometrisch).size(), 1u);
    const QString p = Text(id_kans);
    ASSERT_EQ(p.size(), 7) << p.toStdString();
    ASSERT_FALSE(p.contains("NAN") || p.contains("INF")) << p.toStdString();
    const auto* record = dynamic_cast<const T_MainWindow*>(G_Application.MainWindow);
    ASSERT_NE(record, nullptr);
    // Against RealToText itself, not the form's quick rounding of it.
    ASSERT_EQ(p.toStdString(), RealToText(record->kans, 7, 5, C_MaxRealStr));
    if (menu || (!modals_.empty() && modals_[0] == "fout")) {
      ASSERT_EQ(Typed(), before);
    }
    for (const std::string& caption : modals_) ++shown[caption];
    for (const std::string& t : texts_) ++shown[t];
    if (p != oldP) ++results;
  }
  std::printf("%ld events: P changed %d times;", count, results);
  for (const auto& [caption, times] : shown) std::printf(" '%s' %d times;", caption.c_str(), times);
  std::printf("\n");

  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : Window, Qt::Key_Escape);
  EXPECT_TRUE(Closed());
}

}  // namespace
