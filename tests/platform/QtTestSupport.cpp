/*
 * Runs the test program around a single Qt platform, which a global test environment creates
 * before the first test and deletes after the last. The helpers reach real widgets through window
 * handles. Since a modal window blocks the code that opens it, a test calls OnModal or
 * OnMessageBox beforehand; a timer then acts from inside the modal loop. A listener puts the
 * program's resources back at each test start, so a test may replace them freely.
 */
#include "tests/platform/QtTestSupport.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/TWindowSystem.h"
#include "platform/qt/QtHandles.h"
#include "platform/qt/QtPlatform.h"
#include "resources/Resources.h"

namespace {

// QApplication needs argc and argv for as long as it lives, so they are globals and not locals of
// main.
int argc = 1;
char name[] = "kvt-gui-test";
char* argv[] = {name, nullptr};
TQtPlatform* platform = nullptr;

class TQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { platform = new TQtPlatform(argc, argv, KVTResources()); }
  void TearDown() override {
    delete platform;
    platform = nullptr;
  }
};

// Every test starts with the program's own resources.
class TResourceReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { UseResources(KVTResources()); }
};

}  // namespace

void UseResources(const TResourceTable& Resources) {
  // Does nothing while there is no platform, before the environment's SetUp or after its TearDown.
  if (platform) platform->SetResources(Resources);
}

QWidget* Widget(HWND Window) { return ToWidget(Window); }

QWidget* DlgItem(HWND Dialog, int Id) {
  TWindowSystem* system = WindowSystem();
  return system && Dialog ? ToWidget(system->GetDlgItem(Dialog, Id)) : nullptr;
}

QWidget* ActiveModal() { return QApplication::activeModalWidget(); }

void OnModal(std::function<void(QWidget*)> Action) {
  auto* timer = new QTimer;
  // Shared, because the lambda's captures are constant and the count must survive from one tick to
  // the next.
  auto tries = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, Action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
      // 200 ticks of 10 ms make the limit of two seconds.
      if (++*tries < 200) return;
      ADD_FAILURE() << "no modal window opened";
    }
    // Stopped before Action runs, as Action may process events and a further tick would run it
    // again. The deletion is deferred because this code runs inside the timer's own signal.
    timer->stop();
    timer->deleteLater();
    if (modal) Action(modal);
  });
  timer->start();
}

void OnMessageBox(std::function<void(QMessageBox*)> Action) {
  OnModal([Action](QWidget* Modal) {
    auto* box = qobject_cast<QMessageBox*>(Modal);
    // On failure this leaves only the lambda, so Action never receives a null box.
    ASSERT_NE(box, nullptr) << "the modal window is no message box";
    Action(box);
  });
}

void Activate(QWidget* Window) {
  Window->show();
  Window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
}

int main(int Argc, char** Argv) {
  // Headless unless told otherwise.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&Argc, Argv);
  // Death tests start the test program afresh, with its own Qt.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::testing::AddGlobalTestEnvironment(new TQtEnvironment);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TResourceReset);
  return RUN_ALL_TESTS();
}
