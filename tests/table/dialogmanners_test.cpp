// Every dialog the program can open, opened the way the program opens it: each is owned by
// (transient for) the window it serves and offers no minimise or maximise.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/programhost.h"
#include "art/artresources.h"
#include "core/cdata.h"
#include "engine/context.h"
#include "engine/ctrans.h"
#include "platform/dialogframe.h"
#include "platform/messagebox.h"
#include "platform/typeahead.h"
#include "startup/frmabout.h"
#include "startup/frmsplash.h"
#include "startup/mload.h"
#include "table/frmchoose.h"
#include "table/frmfinish.h"
#include "table/frmhistory.h"
#include "table/frmmain.h"
#include "table/frmselect.h"
#include "table/gamelink.h"
#include "tests/support/temphome.h"
#include "tests/table/startedprogram.h"

namespace {

struct Seen {
  bool shown = false;
  QWidget* owner = nullptr;
  QWindow* transientFor = nullptr;
  Qt::WindowFlags flags;
  QString title;
};

// Runs `open`, which shows a modal dialog; once the dialog is up, notes its owner and flags and
// closes it.
Seen Inspect(const std::function<void()>& open) {
  Seen seen;
  QTimer::singleShot(0, [&seen] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    seen.shown = true;
    seen.owner = dialog->parentWidget();
    seen.transientFor = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
    seen.flags = dialog->windowFlags();
    seen.title = dialog->windowTitle();
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
  });
  open();
  return seen;
}

// Rejects the modal dialog open after `turns` turns of the event loop.
void RejectModalAfterTurns(int turns) {
  QTimer::singleShot(0, [turns] {
    if (turns > 1) return RejectModalAfterTurns(turns - 1);
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
}

class DialogMannersTest : public TempHomeTest {
 protected:
  void SetUp() override {
    TempHomeTest::SetUp();
    host = std::make_unique<app::ProgramHost>();
    main = tabletest::StartProgram(*host);
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    tabletest::StopProgram();
    host.reset();
    TempHomeTest::TearDown();
  }

  std::unique_ptr<app::ProgramHost> host;
  table::frmMain* main = nullptr;
};

TEST_F(DialogMannersTest, EveryDialogIsOwnedAndCannotBeMinimisedOrMaximised) {
  // The chooser after the splash comes first: passing the splash opens it.
  const Seen afterSplash = Inspect([] { core::Splash()->Timer1_Timer(); });
  ASSERT_TRUE(main->isVisible());
  engine::cTrans log(*table::game::Context());

  struct Case {
    const char* name;
    std::function<void()> open;
    QWidget* owner;
  };
  QDialog raiser(main);  // a dialog that raises a message box
  const Case cases[] = {
      {"chooser, from the menu", [this] { table::ShowSelect(table::SelectHooks{}, main); }, main},
      {"number chooser", [this] { table::ShowChoose(table::GameStartHooks{}, main); }, main},
      {"Congrats", [this] { table::ShowFinish(table::FinishHooks{}, main); }, main},
      {"Game History", [this, &log] { table::ShowHistory(log, main); }, main},
      {"About", [this] { core::ShowAbout(main); }, main},
      {"message box from the table",
       [this] {
         main->activateWindow();
         platform::ShowMessage("Deckmoor 2004 11.0", "A message");
       },
       main},
  };
  // The real message box, not the tests' stand-in.
  const platform::MessageHandler fake = platform::SetMessageHandler(nullptr);
  std::vector<std::pair<std::string, Seen>> seen{{"chooser after the splash", afterSplash}};
  for (const Case& c : cases) seen.emplace_back(c.name, Inspect(c.open));
  // A message box raised by a dialog is owned by that dialog.
  const Seen fromDialog = Inspect([&raiser] {
    raiser.setModal(true);
    raiser.show();
    platform::ShowMessage("Deckmoor 2004 11.0", "From a dialog");
    raiser.hide();
  });
  platform::SetMessageHandler(fake);

  for (const auto& [name, s] : seen) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(s.owner, main);
    EXPECT_EQ(s.transientFor, main->windowHandle());
    EXPECT_EQ(s.flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(s.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(s.flags & Qt::WindowCloseButtonHint);
  }
  ASSERT_TRUE(fromDialog.shown);
  EXPECT_EQ(fromDialog.owner, &raiser);
  EXPECT_FALSE(fromDialog.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// A window manager may minimise a dialog in spite of its hints; the dialog comes straight back,
// since a modal dialog minimised away would leave the program answering nothing.
TEST_F(DialogMannersTest, AMinimisedDialogComesBack) {
  Inspect([] { core::Splash()->Timer1_Timer(); });
  ASSERT_TRUE(main->isVisible());
  engine::cTrans log(*table::game::Context());
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"About", [this] { core::ShowAbout(main); }},
      {"Game History", [this, &log] { table::ShowHistory(log, main); }},
      {"chooser", [this] { table::ShowSelect(table::SelectHooks{}, main); }},
  };
  for (const Case& c : cases) {
    // The minimise as the window system reports it, then as the widget is told it.
    for (const bool throughWindow : {true, false}) {
      QString after = "no dialog";
      QTimer::singleShot(0, [&after, throughWindow] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->windowHandle()) return;
        if (throughWindow)
          dialog->windowHandle()->setWindowState(Qt::WindowMinimized);
        else
          dialog->showMinimized();
        for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
        const bool minimised = dialog->isMinimized() ||
                               (dialog->windowHandle()->windowState() & Qt::WindowMinimized);
        after = minimised ? "minimised" : dialog->isVisible() ? "shown" : "hidden";
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
      });
      c.open();
      EXPECT_EQ(after, "shown") << c.name << (throughWindow ? " through its window" : " as a widget");
    }
  }
}

TEST_F(DialogMannersTest, KeysTypedBehindTheSplashKeyReachTheChooser) {
  // The key that ends the splash, then Return at once, before the chooser is up.
  core::frmSplash* splash = core::Splash();
  ASSERT_NE(splash, nullptr);
  QTest::keyClick(splash, Qt::Key_Space);
  QTest::keyClick(splash, Qt::Key_Return);
  bool started = false;
  QString game;
  core::oData->SetLastGName(QStringLiteral("Klondike"));
  // The chooser's Return plays: the game starts as the dialog closes. A chooser that did not take
  // the key is closed some turns of the event loop later, so the test cannot hang.
  RejectModalAfterTurns(10);
  QCoreApplication::processEvents();
  started = core::oData->GameRunning();
  game = core::oData->CurGName();
  EXPECT_TRUE(started);
  EXPECT_FALSE(game.isEmpty());
}

// A splash that holds the keyboard stays up after its key until another of the program's windows
// has the keyboard, so the window manager never holds it between the two.
TEST(SplashHandOverTest, TheSplashGoesOnceAnotherWindowHasTheKeyboard) {
  int done = 0;
  core::LoadSplash([&done] { ++done; });
  QPointer<core::frmSplash> splash = core::Splash();
  ASSERT_NE(splash, nullptr);
  splash->activateWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(splash->isActiveWindow());
  QTest::keyClick(splash, Qt::Key_A);
  QCoreApplication::processEvents();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(core::Splash(), nullptr);
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->isVisible());
  QWidget next;
  next.show();
  next.activateWindow();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(splash);
}

// Keys typed ahead act in the dialog only once it holds the keyboard: sooner, a Return could close
// it before the window manager had focused it.
TEST(TypeAheadTest, KeptKeysReachTheDialogOnceItIsActive) {
  QWidget table;
  table.show();
  QCoreApplication::processEvents();
  platform::ExpectTypeAhead();
  platform::HoldTypeAhead(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  QDialog dialog;
  platform::OwnDialog(dialog, &table);
  std::vector<QEvent::Type> seen;
  struct Watch : QObject {
    std::vector<QEvent::Type>& seen;
    explicit Watch(std::vector<QEvent::Type>& s) : seen(s) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::WindowActivate || e->type() == QEvent::KeyPress)
        seen.push_back(e->type());
      return false;
    }
  } watch(seen);
  dialog.installEventFilter(&watch);
  dialog.show();
  for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
  EXPECT_FALSE(platform::HasTypeAhead());
  EXPECT_EQ(seen, (std::vector<QEvent::Type>{QEvent::WindowActivate, QEvent::KeyPress}));
  EXPECT_FALSE(dialog.isVisible()) << "the Escape typed ahead did not close the dialog";
}

}  // namespace
