// The keyboard's hand-over from the splash to the first dialog, driven by hand: the splash's keys
// as Qt gives them, the window system's keys as the X11 catch would pass them, the dialog's
// activation and hiding as events, the wait's end fired by hand.
#include "platform/keyhandover.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A wait no test sits out: its end is fired by hand.
constexpr int kNeverMs = 3600 * 1000;

struct Step {
  enum Kind {
    Expect,      // the splash has ended (a key, a click or its tick)
    Abandon,     // no dialog is coming after all
    Type,        // a key reaches the splash, as Qt gives it
    Show,        // the dialog shows
    WindowKey,   // the window system gives a blocked window a key
    Activate,    // the window manager focuses the dialog
    Hide,        // the dialog is closed
    TimeUp,      // the wait's length has gone by
  } kind;
  std::string key = {};  // for Type ("Return down", "Return up"), WindowKey and Activate
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  Log seen;  // in order: what the dialog got, and where the other keys went
};

// Records the keys the dialog receives.
class Recorder : public QObject {
 public:
  explicit Recorder(Log& log) : log_(log) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      log_.push_back(k->text().toStdString() + (e->type() == QEvent::KeyPress ? " down" : " up"));
    }
    return false;
  }

 private:
  Log& log_;
};

struct FakeCatch : platform::WindowSystemKeyCatch {
  FakeCatch(FakeCatch*& slot, std::function<void(QByteArray)> keep, std::function<void()> back)
      : slot_(slot), keep_(std::move(keep)), back_(std::move(back)) {
    slot_ = this;
  }
  ~FakeCatch() override { slot_ = nullptr; }
  // As the X11 catch does: through copies, as either may end the catch.
  void Keep(const QByteArray& key) {
    auto keep = keep_;
    keep(key);
  }
  void Back() {
    auto back = back_;
    back();
  }
  FakeCatch*& slot_;
  std::function<void(QByteArray)> keep_;
  std::function<void()> back_;
};

QKeyEvent KeyOf(const std::string& key) {
  const bool down = key.ends_with(" down");
  const QString text = QString::fromStdString(key.substr(0, key.find(' ')));
  return QKeyEvent(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, text);
}

Log Play(const Case& c) {
  Log log;
  FakeCatch* catching = nullptr;
  platform::KeyHandOver::WindowSystemKeys windowSystem;
  windowSystem.Catch = [&catching](std::function<void(QByteArray)> keep,
                                   std::function<void()> back) {
    return std::make_unique<FakeCatch>(catching, std::move(keep), std::move(back));
  };
  // A key given back to the window system comes to the program again later, through the server,
  // past the catch if there still is one.
  windowSystem.Send = [&log, &catching](QWidget& to, const QByteArray& key) {
    QMetaObject::invokeMethod(
        &to,
        [&log, &catching, key] {
          log.push_back("sent " + key.toStdString());
          if (catching) catching->Back();
        },
        Qt::QueuedConnection);
  };
  auto windowKey = [&](const std::string& key) {
    if (catching)
      catching->Keep(QByteArray::fromStdString(key));
    else
      log.push_back("Qt " + key);  // its usual way
  };
  platform::KeyHandOver keys(kNeverMs, windowSystem);
  QDialog dialog;
  Recorder recorder(log);
  dialog.installEventFilter(&recorder);
  for (const Step& s : c.steps) {
    switch (s.kind) {
      case Step::Expect: keys.Expect(); break;
      case Step::Abandon: keys.Abandon(); break;
      case Step::Type:
        if (!keys.Keep(KeyOf(s.key))) log.push_back("splash " + s.key);
        break;
      case Step::Show: keys.DialogShown(dialog); break;
      case Step::WindowKey: windowKey(s.key); break;
      case Step::Activate: {
        log.push_back("active");
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&dialog, &activate);
        if (!s.key.empty()) windowKey(s.key);  // already in, before anything sent is back
        break;
      }
      case Step::Hide: {
        QEvent hide(QEvent::Hide);
        QCoreApplication::sendEvent(&dialog, &hide);
        break;
      }
      case Step::TimeUp: log.push_back("time up"); keys.TimeUp(); break;
    }
    // The turn of the event loop that delivers what was posted.
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(keys.Expecting()) << c.name;
  return log;
}

using S = Step;

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeyHandOverTable : public ::testing::TestWithParam<Case> {};

TEST_P(KeyHandOverTable, KeysReachTheDialogOnceItIsActiveNeverSoonerNoneLostOrDoubled) {
  EXPECT_EQ(Play(GetParam()), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyHandOverTable,
    ::testing::Values(
        // The release of the key that ended the splash is the splash's own; Return behind it is
        // the chooser's, and comes once however often the dialog is activated.
        Case{"typed on the splash",
             {{S::Expect}, {S::Type, "Space up"}, {S::Type, "Return down"}, {S::Type, "Return up"},
              {S::Show}, {S::Activate}, {S::Activate}},
             {"splash Space up", "active", "Return down", "Return up", "active"}},
        // The chooser is up and modal but not yet focused: the window system gives the keys to
        // the leaving splash, which Qt would drop; once it is active they go their usual way.
        Case{"before the chooser is active",
             {{S::Expect}, {S::Show}, {S::WindowKey, "a down"}, {S::WindowKey, "a up"},
              {S::Activate}, {S::WindowKey, "b down"}},
             {"active", "sent a down", "sent a up", "Qt b down"}},
        // Keys the window system gives the table the chooser blocks follow the splash's, in
        // the order typed.
        Case{"while a modal dialog blocks the table",
             {{S::Expect}, {S::Type, "Return down"}, {S::Show}, {S::WindowKey, "Escape down"},
              {S::WindowKey, "Escape up"}, {S::Activate}},
             {"active", "Return down", "sent Escape down", "sent Escape up"}},
        // Closed before it had the keyboard: the keys were for it alone.
        Case{"a dialog hidden before it became active",
             {{S::Expect}, {S::Type, "Return down"}, {S::Show}, {S::WindowKey, "x down"}, {S::Hide},
              {S::WindowKey, "y down"}, {S::Activate}, {S::TimeUp}},
             {"Qt y down", "active", "time up"}},
        Case{"a window manager that never focuses the dialog",
             {{S::Expect}, {S::Type, "Return down"}, {S::Show}, {S::WindowKey, "x down"},
              {S::TimeUp}, {S::Activate}},
             {"time up", "Return down", "sent x down", "active"}},
        // The table comes up before the chooser and the window manager may focus it: the keys
        // the window system gives it meanwhile are the chooser's, not the table's.
        Case{"before the dialog shows",
             {{S::Expect}, {S::WindowKey, "Tab down"}, {S::WindowKey, "Tab up"}, {S::Show},
              {S::Activate}},
             {"active", "sent Tab down", "sent Tab up"}},
        // Keys at auto-repeat pace behind the key that ended the splash: some still reach the
        // splash, the rest the window system catches; all come, in the order typed.
        Case{"a burst behind the ending key",
             {{S::Expect}, {S::Type, "x up"}, {S::Type, "Tab down"}, {S::Type, "Tab up"},
              {S::WindowKey, "Tab down"}, {S::WindowKey, "Tab up"}, {S::Show},
              {S::WindowKey, "Return down"}, {S::Activate}, {S::WindowKey, "b down"}},
             {"splash x up", "active", "Tab down", "Tab up", "sent Tab down", "sent Tab up",
              "sent Return down", "Qt b down"}},
        // A key the window system gave the program just as the dialog became active comes
        // behind those sent again, not before them.
        Case{"a key typed as the dialog becomes active",
             {{S::Expect}, {S::Show}, {S::WindowKey, "Tab down"}, {S::Activate, "Return down"},
              {S::WindowKey, "c down"}},
             {"active", "sent Tab down", "sent Return down", "Qt c down"}},
        // The start-up went on without a dialog: nothing kept is handed to a later one, and the
        // window system's keys go their usual way again.
        Case{"no dialog after all",
             {{S::Expect}, {S::Type, "a down"}, {S::WindowKey, "b down"}, {S::Abandon},
              {S::WindowKey, "c down"}, {S::Show}, {S::Activate}},
             {"Qt c down", "active"}},
        // Before the splash has ended nothing is kept, nothing caught.
        Case{"the splash not yet ended",
             {{S::Type, "Return down"}, {S::Show}, {S::WindowKey, "a down"}, {S::Activate}},
             {"splash Return down", "Qt a down", "active"}},
        // Keys kept for the chooser are the chooser's; a dialog after it takes none.
        Case{"the dialog after the chooser",
             {{S::Expect}, {S::Show}, {S::Activate}, {S::Show}, {S::WindowKey, "a down"},
              {S::Activate}},
             {"active", "Qt a down", "active"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name;
      for (char ch : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

// A splash that holds the keyboard stays until another window has it or the wait is over; one
// without the keyboard goes at once.
TEST(KeyHandOverLeave, AWindowWithTheKeyboardLeavesOnceTheWaitIsOver) {
  platform::KeyHandOver keys(kNeverMs, {});
  QWidget splash;
  int left = 0;
  keys.LeaveOnceAnotherIsActive(splash, [&left] { ++left; });
  EXPECT_EQ(left, 1) << "hidden: at once";
  splash.show();
  splash.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(splash.isActiveWindow());
  keys.LeaveOnceAnotherIsActive(splash, [&left] { ++left; });
  QCoreApplication::processEvents();
  EXPECT_EQ(left, 1) << "holding the keyboard: it stays";
  keys.TimeUp();
  keys.TimeUp();
  EXPECT_EQ(left, 2);
}

}  // namespace
