// The keys typed as the splash ends are the chooser's, however it ended: its tick, a click or a
// key. Typed on the splash once it has ended (it stays up until another window has the keyboard),
// they reach the chooser once it is active.
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/keyhandover.h"
#include "startup/frmsplash.h"

namespace {

// A wait no test sits out.
constexpr int kNeverMs = 3600 * 1000;

struct KeyLog : QObject {
  std::vector<std::string> keys;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
      keys.push_back(QKeySequence(static_cast<QKeyEvent*>(e)->key()).toString().toStdString() +
                     (e->type() == QEvent::KeyPress ? " down" : " up"));
    return false;
  }
};

TEST(SplashKeysTest, KeysTypedAsTheSplashEndsReachTheChooserHoweverItEnded) {
  enum Way { Tick, Click, Key };
  for (Way way : {Tick, Click, Key}) {
    SCOPED_TRACE(way == Tick ? "its tick" : way == Click ? "a click" : "a key");
    platform::KeyHandOver keys(kNeverMs, {});
    QDialog chooser;
    KeyLog log;
    chooser.installEventFilter(&log);
    QPointer<startup::frmSplash> splash;
    bool expecting = false;
    // As the start-up does: the table, then the chooser; a key typed on the splash meanwhile.
    startup::LoadSplash(keys, [&] {
      expecting = keys.Expecting();
      QTest::keyClick(splash, Qt::Key_Tab);
      keys.DialogShown(chooser);
    });
    splash = startup::Splash();
    ASSERT_TRUE(splash);
    splash->activateWindow();
    QCoreApplication::processEvents();
    if (way == Tick) splash->Timer1_Timer();
    if (way == Click) QTest::mouseClick(splash, Qt::LeftButton);
    if (way == Key) {
      QTest::keyClick(splash, Qt::Key_X);
      QTest::keyClick(splash, Qt::Key_Down);  // right behind it, before the splash has gone
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(expecting);
    EXPECT_TRUE(log.keys.empty()) << "before the chooser is active";
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&chooser, &activate);
    QCoreApplication::processEvents();
    const std::vector<std::string> seen =
        way == Key ? std::vector<std::string>{"Down down", "Down up", "Tab down", "Tab up"}
                   : std::vector<std::string>{"Tab down", "Tab up"};
    EXPECT_EQ(log.keys, seen);
    startup::UnloadSplash();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
