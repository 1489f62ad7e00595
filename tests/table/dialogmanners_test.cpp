// Every dialog the program can open, opened the way the program opens it: each is owned by
// (transient for) the window it serves and offers no minimise or maximise.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>

#include "app/programhost.h"
#include "art/artresources.h"
#include "core/cdata.h"
#include "engine/context.h"
#include "engine/ctrans.h"
#include "platform/dialogframe.h"
#include "platform/messagebox.h"
#include "platform/keyhandover.h"
#include "startup/frmabout.h"
#include "startup/frmsplash.h"
#include "startup/mload.h"
#include "table/frmchoose.h"
#include "table/frmfinish.h"
#include "table/frmhistory.h"
#include "table/frmmain.h"
#include "table/frmselect.h"
#include "engine/mgen.h"
#include "engine/mplay.h"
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

  // Past the splash, `player` current, one won game of `game` stored for them.
  void PlayOneWonGame(const QString& player, const QString& game) {
    RejectModalAfterTurns(1);  // the chooser after the splash
    startup::Splash()->Timer1_Timer();
    core::oData->SetPlayer(2, player, true);
    engine::mGen::StartGame(main->Context(), game, core::GameNumber(7));
    core::oData->SetCurScore(50);
    engine::mGen::EndGame(main->Context(), 1);
  }

  std::unique_ptr<app::ProgramHost> host;
  table::frmMain* main = nullptr;
};

TEST_F(DialogMannersTest, EveryDialogIsOwnedAndCannotBeMinimisedOrMaximised) {
  // The chooser after the splash comes first: passing the splash opens it.
  const Seen afterSplash = Inspect([] { startup::Splash()->Timer1_Timer(); });
  ASSERT_TRUE(main->isVisible());
  engine::cTrans log(main->Context());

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
      {"About", [this] { startup::ShowAbout(main); }, main},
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

// Runs `step` on the modal dialog that opens above `below` within a few turns of the event loop.
void WhenModalAbove(QWidget* below, std::function<void(QWidget&)> step, int turns = 50) {
  QTimer::singleShot(0, [below, step = std::move(step), turns]() mutable {
    QWidget* top = QApplication::activeModalWidget();
    if (top && top != below) return step(*top);
    if (turns > 0) WhenModalAbove(below, std::move(step), turns - 1);
  });
}

QAbstractButton* ButtonNamed(QWidget& dialog, const QString& text) {
  for (auto* b : dialog.findChildren<QAbstractButton*>())
    if (b->window() == &dialog && b->text() == text) return b;
  return nullptr;
}

// The push buttons and the focusable picture buttons a player can reach in `dialog`.
std::vector<QAbstractButton*> ReachableButtons(QWidget& dialog) {
  std::vector<QAbstractButton*> buttons;
  for (auto* b : dialog.findChildren<QAbstractButton*>()) {
    if (b->window() != &dialog || !b->isVisible()) continue;
    if (qobject_cast<QPushButton*>(b) ||
        (qobject_cast<QToolButton*>(b) && b->focusPolicy() != Qt::NoFocus))
      buttons.push_back(b);
  }
  return buttons;
}

struct KeyManners {
  bool shown = false;
  QString title;
  QString owner;  // the owner's title (the owner itself may be gone when it is checked)
  bool transientForOwner = false;
  Qt::WindowFlags flags;
  QPoint offCentre;  // how far the dialog stands from the middle of the screen as it shows
  bool stayedMinimised = false;
  // For each button: the buttons that Enter pressed while it held the focus, those that the
  // keypad's Enter pressed, and for a button other than the default those that Enter with Shift,
  // Ctrl or Alt pressed (Qt's default button takes any Enter of its own).
  std::map<QString, QStringList> enterOnButton;
  std::map<QString, QStringList> keypadEnterOnButton;
  std::map<QString, QStringList> modifiedEnterOnButton;
  QStringList enterElsewhere;  // Enter with the focus on the dialog itself
  bool escapeClosed = false;
};

// A button's caption without its mnemonic; a picture button without one goes by its name.
QString Caption(const QAbstractButton& b) {
  const QString text = QString(b.text()).remove('&');
  return text.isEmpty() ? b.objectName() : text;
}

QStringList Pressed(const std::map<QAbstractButton*, int>& clicks) {
  QStringList names;
  for (const auto& [b, n] : clicks)
    for (int i = 0; i < n; ++i) names << Caption(*b);
  return names;
}

// How far `dialog` stands from the middle of the primary screen.
QPoint OffCentre(const QWidget& dialog) {
  const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
  return dialog.pos() - (middle - dialog.rect().center());
}

// Notes the frame of `dialog` and what Enter does on each of its buttons. The buttons' own work
// is cut off first (the dialog is thrown away afterwards), so a press shows as a count only.
void NoteFrameAndEnter(QWidget& dialog, KeyManners& seen) {
  seen.shown = true;
  seen.title = dialog.windowTitle();
  QWidget* owner = dialog.parentWidget();
  seen.owner = owner ? owner->windowTitle() : QStringLiteral("(none)");
  seen.transientForOwner = owner && dialog.windowHandle() &&
                           dialog.windowHandle()->transientParent() == owner->windowHandle();
  seen.flags = dialog.windowFlags();
  seen.offCentre = OffCentre(dialog);
  dialog.setWindowState(Qt::WindowMinimized);
  QCoreApplication::processEvents();
  seen.stayedMinimised = dialog.isMinimized();

  std::map<QAbstractButton*, int> clicks;
  for (QAbstractButton* b : ReachableButtons(dialog)) {
    QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
    // A toolbar's button does its work through its action.
    if (auto* tool = qobject_cast<QToolButton*>(b); tool && tool->defaultAction())
      QObject::disconnect(tool->defaultAction(), &QAction::triggered, nullptr, nullptr);
    b->setEnabled(true);
    clicks[b] = 0;
    QObject::connect(b, &QAbstractButton::clicked, [&clicks, b] { ++clicks[b]; });
  }
  const auto pressedBy = [&clicks](QAbstractButton* b, Qt::Key key, Qt::KeyboardModifiers mods) {
    for (auto& [other, m] : clicks) m = 0;
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b->window()->focusWidget(), key, mods);
    return Pressed(clicks);
  };
  for (auto& [b, n] : clicks) {
    seen.enterOnButton[Caption(*b)] = pressedBy(b, Qt::Key_Return, Qt::NoModifier);
    seen.keypadEnterOnButton[Caption(*b)] = pressedBy(b, Qt::Key_Enter, Qt::KeypadModifier);
    if (auto* push = qobject_cast<QPushButton*>(b); push && push->isDefault()) continue;
    for (const Qt::KeyboardModifiers mods : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
      seen.modifiedEnterOnButton[Caption(*b)] += pressedBy(b, Qt::Key_Return, mods);
  }
  for (auto& [b, n] : clicks) n = 0;
  dialog.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&dialog, Qt::Key_Return);
  seen.enterElsewhere = Pressed(clicks);
  for (QAbstractButton* b : ReachableButtons(dialog))
    QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
}

void PressEscape(QWidget& dialog, KeyManners& seen) {
  QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
  seen.escapeClosed = !dialog.isVisible();
}

// How a dialog is reached: the call that opens the first window, then for each window on the
// way the button that opens the next one.
struct Route {
  std::function<void()> open;
  std::vector<QString> through;
};

// Opens the dialog at the end of `route`, runs `check` on it and closes every window on the way.
void Walk(const Route& route, const std::function<void(QWidget&)>& check) {
  std::function<void(QWidget&, std::size_t)> at = [&](QWidget& dialog, std::size_t step) {
    QPointer<QWidget> guard(&dialog);
    if (step < route.through.size()) {
      QAbstractButton* next = ButtonNamed(dialog, route.through[step]);
      if (next) {
        WhenModalAbove(&dialog, [&at, step](QWidget& above) { at(above, step + 1); });
        next->setEnabled(true);
        next->click();
      } else {
        ADD_FAILURE() << "no button " << route.through[step].toStdString();
      }
    } else {
      check(dialog);
    }
    if (guard && guard->isVisible())
      if (auto* d = qobject_cast<QDialog*>(guard.data())) d->reject();
  };
  WhenModalAbove(QApplication::activeModalWidget(), [&at](QWidget& d) { at(d, 0); });
  route.open();
}

TEST_F(DialogMannersTest, EveryDialogAnswersEnterAndEscapeTheSameWay) {
  RejectModalAfterTurns(1);  // the chooser after the splash
  startup::Splash()->Timer1_Timer();
  ASSERT_TRUE(main->isVisible());
  engine::mGen::StartGame(main->Context(), "Klondike", core::GameNumber(7));  // for the history
  table::frmMain* m = main;
  using F = table::frmMain;
  struct Case {
    const char* name;
    Route route;
    QString owner;        // the owner's title, the table's when empty
    QStringList enter;      // what Enter presses with the focus on no button
    bool qtPlaces = false;  // Qt's own dialogs and the message box stand where Qt puts them
  };
  const Case cases[] = {
      {"chooser", {[m] { m->mFile_Click(F::kSelectGame); }, {}}, "", {"Play"}},
      {"number chooser", {[m] { m->mFile_Click(F::kSelectNumber); }, {}}, "", {"Select"}},
      {"Congrats", {[m] { table::ShowFinish(table::FinishHooks{}, m); }, {}}, "", {}},
      {"Game History", {[m] { m->mTools_Click(F::kHistory); }, {}}, "", {"Close"}},
      {"About", {[m] { m->mHelp_Click(F::kAbout); }, {}}, "", {"OK"}},
      {"Customize", {[m] { m->mTools_Click(F::kCustomize); }, {}}, "", {"OK"}},
      {"colour dialog", {[m] { m->mTools_Click(F::kCustomize); }, {"Colors.."}}, "Customize",
       {"OK"}, true},
      {"Customize's save dialog",
       {[m] { m->mTools_Click(F::kCustomize); }, {"Export Statistics"}}, "Customize", {"Save"},
       true},
      {"Players", {[m] { m->mTools_Click(F::kPlayers); }, {}}, "", {"Select"}},
      {"name input", {[m] { m->mTools_Click(F::kPlayers); }, {"New"}}, "Players", {"OK"}},
      {"Play from Favorites", {[m] { m->mFav_Click(F::kPlayFromFavorites); }, {}}, "", {}},
      {"Organize Favorites", {[m] { m->mFav_Click(F::kOrganizeFavorites); }, {}}, "", {"Close"}},
      {"Game Statistics", {[m] { m->mStat_Click(F::kGameStatistics); }, {}}, "", {"Close"}},
      {"Game Statistics' save dialog",
       {[m] { m->mStat_Click(F::kGameStatistics); }, {"Export Statistics"}}, "Game Statistics",
       {"Save"}, true},
      {"Session Statistics", {[m] { m->mStat_Click(F::kSessionStatistics); }, {}}, "", {}},
      {"High Score", {[m] { m->mStat_Click(F::kHighScores); }, {}}, "", {"Close"}},
      {"Log Statistics", {[m] { m->mStat_Click(F::kLogStatistics); }, {}}, "", {}},
      {"message box",
       {[m] {
          m->activateWindow();
          platform::ShowMessage("Deckmoor 2004 11.0", "A message");
        },
        {}},
       "",
       {"OK"},
       true},
  };
  const platform::MessageHandler fake = platform::SetMessageHandler(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyManners seen;
    Walk(c.route, [&seen](QWidget& d) { NoteFrameAndEnter(d, seen); });
    Walk(c.route, [&seen](QWidget& d) { PressEscape(d, seen); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.owner, c.owner.isEmpty() ? main->windowTitle() : c.owner);
    EXPECT_TRUE(seen.transientForOwner);
    EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    if (!c.qtPlaces) {
      EXPECT_EQ(seen.offCentre, QPoint(0, 0));
    }
    EXPECT_FALSE(seen.stayedMinimised);
    EXPECT_FALSE(seen.enterOnButton.empty());
    for (const auto& [button, pressed] : seen.enterOnButton)
      EXPECT_EQ(pressed, QStringList{button}) << "Enter on " << button.toStdString();
    for (const auto& [button, pressed] : seen.keypadEnterOnButton)
      EXPECT_EQ(pressed, QStringList{button}) << "keypad Enter on " << button.toStdString();
    for (const auto& [button, pressed] : seen.modifiedEnterOnButton)
      EXPECT_EQ(pressed, QStringList()) << "Shift, Ctrl or Alt+Enter on " << button.toStdString();
    EXPECT_EQ(seen.enterElsewhere, c.enter);
    EXPECT_TRUE(seen.escapeClosed);
  }
  platform::SetMessageHandler(fake);
}

// Where `dialog` shows `name`: the texts that hold it, and those that would draw it as markup.
struct NameShown {
  int places = 0;
  QStringList asMarkup;
};

NameShown WhereNameShows(QWidget& dialog, const QString& name) {
  NameShown seen;
  const auto note = [&](const QString& text, bool markup, const QString& what) {
    if (!text.contains(name)) return;
    ++seen.places;
    if (markup) seen.asMarkup << what + ": " + text;
  };
  const auto asDrawn = [](const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
  };
  for (auto* l : dialog.findChildren<QLabel*>())
    note(l->text(),
         l->textFormat() == Qt::RichText ||
             (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())),
         "label");
  for (auto* g : dialog.findChildren<QGroupBox*>()) note(g->title(), false, "frame");
  for (auto* e : dialog.findChildren<QLineEdit*>()) note(e->text(), false, "text box");
  for (auto* c : dialog.findChildren<QComboBox*>())
    for (int i = 0; i < c->count(); ++i) note(c->itemText(i), false, "choice");
  for (auto* l : dialog.findChildren<QListWidget*>())
    for (int i = 0; i < l->count(); ++i) note(l->item(i)->text(), false, "list");
  for (auto* t : dialog.findChildren<QTreeWidget*>())
    for (int i = 0; i < t->topLevelItemCount(); ++i)
      for (int c = 0; c < t->columnCount(); ++c) {
        const QTreeWidgetItem* row = t->topLevelItem(i);
        note(row->text(c), false, "list");
        const QString tip = row->toolTip(c);
        if (!tip.isEmpty() && asDrawn(tip) != row->text(c))
          seen.asMarkup << "hover text: " + tip;
      }
  return seen;
}

TEST_F(DialogMannersTest, ANameWithMarkupShowsAsItIsTyped) {
  const QString name = QStringLiteral("<i>Eve &lt;3");
  // A game running too: every statistics window has a row.
  PlayOneWonGame(name, "Klondike");
  engine::mGen::StartGame(main->Context(), "Klondike", core::GameNumber(8));
  table::frmMain* m = main;
  using F = table::frmMain;
  struct Case {
    const char* name;
    Route route;
  };
  const Case cases[] = {
      {"Players", {[m] { m->mTools_Click(F::kPlayers); }, {}}},
      {"name input", {[m] { m->mTools_Click(F::kPlayers); }, {"Edit"}}},
      {"Session Statistics", {[m] { m->mStat_Click(F::kSessionStatistics); }, {}}},
      {"Game Statistics", {[m] { m->mStat_Click(F::kGameStatistics); }, {}}},
      {"High Score", {[m] { m->mStat_Click(F::kHighScores); }, {}}},
      {"Log Statistics", {[m] { m->mStat_Click(F::kLogStatistics); }, {}}},
      {"Congrats", {[m] { table::ShowFinish(table::FinishHooks{}, m); }, {}}},
      {"a message naming the player",
       {[&name] {
          platform::ShowMessage("Deckmoor 2004 11.0", "The results of " + name + " stay.");
        },
        {}}},
  };
  const platform::MessageHandler fake = platform::SetMessageHandler(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NameShown seen;
    Walk(c.route, [&](QWidget& d) { seen = WhereNameShows(d, name); });
    EXPECT_GT(seen.places, 0);
    EXPECT_EQ(seen.asMarkup, QStringList());
  }
  platform::SetMessageHandler(fake);
}

// The name cells of every list in `dialog` that a column cuts: "list: text".
QStringList CutNames(QWidget& dialog, const QString& name) {
  QStringList cut;
  for (auto* t : dialog.findChildren<QTreeWidget*>())
    for (int i = 0; i < t->topLevelItemCount(); ++i)
      for (int c = 0; c < t->columnCount(); ++c) {
        const QTreeWidgetItem* row = t->topLevelItem(i);
        if (row->text(c) != name) continue;
        const QFont font = row->data(c, Qt::FontRole).isValid() ? row->font(c) : t->font();
        const int needs = QFontMetrics(font).horizontalAdvance(name) +
                          (c == 0 ? t->iconSize().width() : 0);
        if (t->columnWidth(c) < needs) cut << t->headerItem()->text(c);
      }
  for (auto* v : dialog.findChildren<QTableView*>())
    for (int r = 0; r < v->model()->rowCount(); ++r)
      for (int c = 0; c < v->model()->columnCount(); ++c)
        if (v->model()->index(r, c).data().toString() == name &&
            v->columnWidth(c) < QFontMetrics(v->font()).horizontalAdvance(name))
          cut << v->model()->headerData(c, Qt::Horizontal).toString();
  cut.removeDuplicates();
  return cut;
}

TEST_F(DialogMannersTest, LongNamesShowWholeInTheHighScoresAndTheLog) {
  const QString name = QStringLiteral("Wilhelmina Montgomery-Wu");
  PlayOneWonGame(name, "Reversed Baker's Dozen");
  table::frmMain* m = main;
  using F = table::frmMain;
  for (const Route& route : {Route{[m] { m->mStat_Click(F::kHighScores); }, {}},
                             Route{[m] { m->mStat_Click(F::kLogStatistics); }, {}}}) {
    QStringList cut{"not shown"};
    QString title;
    Walk(route, [&](QWidget& d) {
      title = d.windowTitle();
      cut = CutNames(d, name) + CutNames(d, "Reversed Baker's Dozen");
    });
    EXPECT_EQ(cut, QStringList()) << title.toStdString();
  }
}

// A window manager may minimise a dialog in spite of its hints; the dialog comes straight back,
// since a modal dialog minimised away would leave the program answering nothing.
TEST_F(DialogMannersTest, AMinimisedDialogComesBack) {
  Inspect([] { startup::Splash()->Timer1_Timer(); });
  ASSERT_TRUE(main->isVisible());
  engine::cTrans log(main->Context());
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"About", [this] { startup::ShowAbout(main); }},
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

// A framed dialog opens in the screen's middle each time it is shown, wherever it was moved to.
TEST(DialogPlaceTest, AFramedDialogShownAgainIsCentredAgain) {
  QWidget table;
  table.show();
  QDialog dialog;
  platform::FrameDialog(dialog, &table, QSize(200, 100), QIcon());
  dialog.show();
  EXPECT_EQ(OffCentre(dialog), QPoint(0, 0));
  dialog.move(dialog.pos() + QPoint(37, 21));
  dialog.hide();
  dialog.show();
  EXPECT_EQ(OffCentre(dialog), QPoint(0, 0));
}

TEST_F(DialogMannersTest, KeysTypedBehindTheSplashKeyReachTheChooser) {
  // The key that ends the splash, then Return at once, before the chooser is up.
  startup::frmSplash* splash = startup::Splash();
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
  platform::KeyHandOver keys;
  startup::LoadSplash(keys, [&done] { ++done; });
  QPointer<startup::frmSplash> splash = startup::Splash();
  ASSERT_NE(splash, nullptr);
  splash->activateWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(splash->isActiveWindow());
  QTest::keyClick(splash, Qt::Key_A);
  QCoreApplication::processEvents();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(startup::Splash(), nullptr);
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->isVisible());
  QWidget next;
  next.show();
  next.activateWindow();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(splash);
}

// The chooser runs inside the splash's end, and the splash may go while it does (another window
// has the keyboard): its end touches nothing of it after.
TEST(SplashHandOverTest, TheSplashMayGoWhileWhatFollowsItRuns) {
  platform::KeyHandOver keys;
  QPointer<startup::frmSplash> splash;
  int done = 0;
  // As the chooser's modal loop may, once another window has the keyboard and the splash has
  // left (the sanitizer tree sees a touch of it after).
  startup::LoadSplash(keys, [&] {
    ++done;
    delete splash.data();
  });
  splash = startup::Splash();
  ASSERT_NE(splash, nullptr);
  splash->activateWindow();
  QCoreApplication::processEvents();
  QTest::keyClick(splash, Qt::Key_A);
  QCoreApplication::processEvents();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(splash);
}

// Keys typed ahead act in the dialog only once it holds the keyboard: sooner, a Return could close
// it before the window manager had focused it.
TEST(TypeAheadTest, KeptKeysReachTheDialogOnceItIsActive) {
  QWidget table;
  table.show();
  QCoreApplication::processEvents();
  platform::KeyHandOver keys;
  platform::SetDialogKeyHandOver(&keys);
  keys.Expect();
  keys.Keep(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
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
  platform::SetDialogKeyHandOver(nullptr);
  EXPECT_FALSE(keys.Expecting());
  EXPECT_EQ(seen, (std::vector<QEvent::Type>{QEvent::WindowActivate, QEvent::KeyPress}));
  EXPECT_FALSE(dialog.isVisible()) << "the Escape typed ahead did not close the dialog";
}

}  // namespace
