#include "table/frmmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "core/cdata.h"
#include "core/numbers.h"
#include "engine/context.h"
#include "engine/mfunc_time.h"
#include "engine/mgen.h"
#include "engine/mplay.h"
#include "platform/dialogframe.h"
#include "platform/messagebox.h"
#include "platform/widgetstyle.h"
#include "records/cscore.h"
#include "startup/frmabout.h"
#include "startup/mload.h"
#include "table/frmchoose.h"
#include "table/frmcustomize.h"
#include "table/frmhistory.h"
#include "table/frmselect.h"
#include "table/picback.h"
#include "table/tableview.h"
#include "table/toolbarart.h"

namespace table {

namespace {
frmMain* gMain = nullptr;

enum class LogStep { Undo, Redo, UndoAll, RedoAll };

// One step of the running game's move log. It holds the log it started on: a log replaced
// during its own call (a won game, a new deal) lives until the call returns.
bool StepLog(engine::EngineContext& ctx, LogStep step, int Speed) {
  const std::shared_ptr<engine::cTrans> log = ctx.oTrans;
  switch (step) {
    case LogStep::Undo: return log->Undo(Speed);
    case LogStep::Redo: return log->Redo(Speed);
    case LogStep::UndoAll: log->UndoAll(Speed); return true;
    case LogStep::RedoAll: log->RedoAll(Speed); return true;
  }
  return false;
}
}  // namespace

frmMain* MainWindow() { return gMain; }

// Counts the window's handlers that are running; a close asked meanwhile waits for the last.
class HandlerScope {
 public:
  explicit HandlerScope(frmMain& w) : w_(w) { ++w_.depth_; }
  ~HandlerScope() {
    if (--w_.depth_ == 0 && w_.closePending_) w_.RunPendingClose();
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  frmMain& w_;
};

frmMain::frmMain() : ctx_(std::make_unique<engine::EngineContext>()) {
  gMain = this;
  setObjectName(QStringLiteral("frmMain"));
  setFont(platform::Tahoma());
  setWindowIcon(ApplicationIcon());

  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);
  picMain_ = new QWidget(client_);
  picMain_->setObjectName(QStringLiteral("PicMain"));
  // Beside and below the fixed surface the table area is a dark frame, not the window grey.
  QPalette mainPalette = picMain_->palette();
  mainPalette.setColor(QPalette::Window, QColor(18, 24, 18));
  picMain_->setPalette(mainPalette);
  picMain_->setAutoFillBackground(true);
  picBack_ = new table::PicBack(picMain_);
  // The place-holders on the surface keep the window colour, not the frame's.
  QPalette backPalette = picBack_->palette();
  backPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  picBack_->setPalette(backPalette);
  view_ = std::make_unique<TableView>(*this, *ctx_);

  BuildMenus();
  BuildToolbar();

  // Restored size and place: 10095 x 6555 twips, centred on the screen.
  resize(10095 / kTwipsPerPixel, 6555 / kTwipsPerPixel);
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

  tmrMain_.setInterval(100);
  tmrTime_.setInterval(500);
  tmrForward_.setInterval(500);
  tmrBackward_.setInterval(500);
  connect(&tmrMain_, &QTimer::timeout, this, &frmMain::tmrMain_Timer);
  connect(&tmrTime_, &QTimer::timeout, this, &frmMain::tmrTime_Timer);
  connect(&tmrForward_, &QTimer::timeout, this, &frmMain::tmrForward_Timer);
  connect(&tmrBackward_, &QTimer::timeout, this, &frmMain::tmrBackward_Timer);
  tmrMain_.start();
  tmrTime_.start();
  exit_ = [] { startup::mLoad::ExitNow(); };
}

frmMain::~frmMain() {
  tmrMain_.stop();
  tmrTime_.stop();
  tmrForward_.stop();
  tmrBackward_.stop();
  if (gMain == this) gMain = nullptr;
}

core::GameStartHooks frmMain::StartHooks() {
  engine::EngineContext& ctx = *ctx_;
  core::GameStartHooks hooks;
  hooks.StartGame = [&ctx](const QString& name, const core::GameNumber& no) {
    engine::mGen::StartGame(ctx, name, no);
  };
  hooks.EndGame = [&ctx](std::int16_t won) { engine::mGen::EndGame(ctx, won); };
  hooks.RandomGameNumber = [&ctx] {
    return core::GameNumber(engine::mFunc::RandomGameNumber(ctx));
  };
  return hooks;
}

void frmMain::ReleaseEngine() {
  view_.reset();
  ctx_->Flow.Links = {};
}

bool frmMain::Running() const { return core::oData->GameRunning(); }

std::vector<QAction*> frmMain::AddItems(QMenu* menu, Menu id, std::initializer_list<Item> items) {
  std::vector<QAction*> out{nullptr};  // indexes start at 1
  int index = 0;
  for (const Item& it : items) {
    ++index;
    QAction* a = nullptr;
    if (QString::fromLatin1(it.caption) == QLatin1String("-")) {
      a = menu->addSeparator();
    } else {
      a = menu->addAction(QString::fromLatin1(it.caption));
      a->setShortcut(it.shortcut);
      a->setShortcutContext(Qt::WindowShortcut);
      a->setIconVisibleInMenu(false);
      connect(a, &QAction::triggered, this, [this, id, index] { Dispatch(id, index); });
    }
    a->setObjectName(QStringLiteral("m%1_%2").arg(int(id)).arg(index));
    out.push_back(a);
  }
  return out;
}

void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  const char* tops[] = {"&File", "&Game", "&Replay", "Favorites", "Statistics", "&Tools", "&Help"};
  const char* names[] = {"mnuFile", "mnuGame",  "mnuReplay", "mnufav",
                         "mnustat", "mnuTools", "mnuHelp"};
  for (int i = 0; i < 7; ++i) {
    menus_[i] = bar->addMenu(QString::fromLatin1(tops[i]));
    menus_[i]->setObjectName(QString::fromLatin1(names[i]));
  }
  using K = QKeySequence;
  mFile_ = AddItems(menus_[0], File,
                    {{"&New Game", K(Qt::Key_F2)},
                     {"&Select Game", K(Qt::Key_F3)},
                     {"-"},
                     {"&Restart Game", K(Qt::CTRL | Qt::Key_F2)},
                     {"&Close Game", K(Qt::Key_F12)},
                     {"-"},
                     {"Select a Number", K(Qt::CTRL | Qt::Key_F12)},
                     {"-"},
                     {"Recent Games"},
                     {"-"},
                     {"E&xit"}});
  // kRecentGames opens the recent games: it becomes a submenu in its place.
  recentMenu_ = new QMenu(QStringLiteral("Recent Games"), menus_[0]);
  recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
  menus_[0]->insertMenu(mFile_[kRecentGames], recentMenu_);
  menus_[0]->removeAction(mFile_[kRecentGames]);
  delete mFile_[kRecentGames];
  mFile_[kRecentGames] = recentMenu_->menuAction();
  mRecent_ = {nullptr};
  for (int i = 1; i <= 5; ++i) {
    QAction* a = recentMenu_->addAction(QString());
    a->setObjectName(QStringLiteral("mRecent_%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] { Dispatch(Recent, i); });
    mRecent_.push_back(a);
  }
  mGame_ = AddItems(menus_[1], Game,
                    {{"&Undo", K(Qt::CTRL | Qt::Key_Z)},
                     {"&Redo", K(Qt::CTRL | Qt::Key_X)},
                     {"-"},
                     {"Autoplay", K(Qt::Key_F7)},
                     {"-"},
                     {"U&ndo All", K(Qt::CTRL | Qt::Key_C)},
                     {"R&edo All", K(Qt::CTRL | Qt::Key_V)},
                     {"-"},
                     {"View Toolbar"}});
  mGame_[kAutoplay]->setCheckable(true);
  mGame_[kViewToolbar]->setCheckable(true);
  mReplay_ = AddItems(menus_[2], Replay,
                      {{"&Forward", K(Qt::SHIFT | Qt::Key_F1)},
                       {"&Back", K(Qt::SHIFT | Qt::Key_F2)},
                       {"-"},
                       {"Replay &All"},
                       {"-"},
                       {"Sto&p"}});
  mReplay_[kStop]->setEnabled(false);
  mFav_ = AddItems(menus_[3], Fav,
                   {{"&Add to Favorites", K(Qt::CTRL | Qt::Key_A)},
                    {"&Organize Favorites", K(Qt::CTRL | Qt::Key_F)},
                    {"-"},
                    {"&Play from Favorites", K(Qt::CTRL | Qt::Key_P)}});
  mStat_ = AddItems(menus_[4], Stat,
                    {{"&Game Statistics", K(Qt::Key_F4)},
                     {"&Session Statistics"},
                     {"-"},
                     {"&High Scores", K(Qt::Key_F9)},
                     {"-"},
                     {"&Log Statistics"}});
  mTools_ = AddItems(menus_[5], Tools,
                     {{"Customize", K(Qt::CTRL | Qt::Key_U)},
                      {"-"},
                      {"&Players", K(Qt::CTRL | Qt::Key_L)},
                      {"-"},
                      {"&History", K(Qt::CTRL | Qt::Key_H)}});
  mHelp_ = AddItems(menus_[6], Help, {{"Rules", K(Qt::Key_F1)}, {"Contents"}, {"-"}, {"About..."}});

  // Three empty spacers, then the read-out: plain items of the bar that open nothing.
  for (int i = 1; i <= 3; ++i)
    bar->addAction(QString())->setObjectName(QStringLiteral("mtemp_%1").arg(i));
  mScore_ = bar->addAction(QString());
  mScore_->setObjectName(QStringLiteral("mScore"));
  mTime_ = bar->addAction(QString());
  mTime_->setObjectName(QStringLiteral("mTime"));
  mMoves_ = bar->addAction(QString());
  mMoves_->setObjectName(QStringLiteral("mMoves"));
}

void frmMain::BuildToolbar() {
  toolbar_ = new QToolBar(client_);
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(16, 16));
  toolbar_->setFixedHeight(360 / kTwipsPerPixel);
  toolbar_->setContentsMargins(0, 0, 0, 0);
  platform::SetStyleMeasures(toolbar_, {{QStyle::PM_ToolBarItemSpacing, 1},
                                        {QStyle::PM_ToolBarItemMargin, 0},
                                        {QStyle::PM_ToolBarFrameWidth, 2}});
  struct Button {
    const char* key;
    const char* tip;
    const char* picture;
    QAction* action;
  };
  const Button table[] = {
      {"New", "New Game", "New", mFile_[kNewGame]},
      {"Select", "Select Game", "Select", mFile_[kSelectGame]},
      {"Restart", "Restart Game", "Restart", mFile_[kRestartGame]},
      {nullptr, nullptr, nullptr, nullptr},
      {"Autoplay", "Autoplay", "Autoplay", mGame_[kAutoplay]},
      {nullptr, nullptr, nullptr, nullptr},
      {"Undo", "Undo", "Undo", mGame_[kUndo]},
      {"Redo", "Redo", "Redo", mGame_[kRedo]},
      {nullptr, nullptr, nullptr, nullptr},
      {"Back", "Replay Back", "Back", mReplay_[kBack]},
      {"ReplayStop", "Replay Stop", "Stop", mReplay_[kStop]},
      {"Forward", "Replay Forward", "Forward", mReplay_[kForward]},
      {nullptr, nullptr, nullptr, nullptr},
      {"Statistics", "Statistics", "Statistics", mStat_[kGameStatistics]},
      {nullptr, nullptr, nullptr, nullptr},
      {"Help", "Help", "Help", mHelp_[kRules]},
  };
  buttons_ = {nullptr};
  for (const Button& b : table) {
    if (!b.key) {
      auto* separator = new QAction(toolbar_);
      separator->setSeparator(true);
      buttons_.push_back(separator);
      continue;
    }
    b.action->setIcon(ToolbarPicture(QString::fromLatin1(b.picture)));
    b.action->setToolTip(QString::fromLatin1(b.tip));
    b.action->setData(QString::fromLatin1(b.key));
    buttons_.push_back(b.action);
  }
}

void frmMain::FillToolbar() {
  if (!toolbar_->actions().isEmpty()) return;
  for (std::size_t i = 1; i < buttons_.size(); ++i) toolbar_->addAction(buttons_[i]);
}

void frmMain::setVisible(bool visible) {
  // The buttons are made when the window first shows. Making the first one starts the desktop's
  // accessibility bridge (a bus connection and a second display connection, several
  // milliseconds), which the hidden window need not pay for before the splash is on the screen.
  if (visible) FillToolbar();
  QMainWindow::setVisible(visible);
}

void frmMain::Form_Load() {
  HandlerScope scope(*this);
  engine::mGen::InitTable(*ctx_);
  // The bar shows with the window unless the player hid it. Showing it now would lay it out in
  // the hidden window and start the accessibility bridge before the splash is up.
  if (core::oData->ShowToolbar() == 0) toolbar_->hide();
  setWindowTitle(core::oData->ProdName());
  LayoutTable();
}

double frmMain::InnerWidthTwips() const { return double(client_->width()) * kTwipsPerPixel; }
double frmMain::InnerHeightTwips() const { return double(client_->height()) * kTwipsPerPixel; }

void frmMain::LayoutTable() {
  const int show = core::oData->ShowToolbar() != 0 ? 1 : 0;
  layout_ = LayoutFor(InnerWidthTwips(), InnerHeightTwips(), show, isMinimized(), layout_);
  const auto px = [](double twips) { return int(core::RoundHalfEven(twips / kTwipsPerPixel)); };
  picMain_->setGeometry(px(layout_.MainLeft), px(layout_.MainTop), px(layout_.MainWidth),
                        px(layout_.MainHeight));
  picBack_->move(px(layout_.BackLeft), px(layout_.BackTop));
}

void frmMain::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  toolbar_->setGeometry(0, 0, client_->width(), toolbar_->height());
  LayoutTable();
}

void frmMain::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) LayoutTable();
}

void frmMain::SetCommand(Menu menu, int Index, std::function<void()> open) {
  commands_[{int(menu), Index}] = std::move(open);
}

void frmMain::Dispatch(Menu menu, int Index) {
  // While the deal lays out its cards no command reaches the game.
  if (unloaded_ || engine::mGen::DealInProgress(*ctx_)) return;
  HandlerScope scope(*this);
  RunCommand(menu, Index);
}

void frmMain::RunCommand(Menu menu, int Index) {
  switch (menu) {
    case File: mFile_Click(Index); break;
    case Recent: mRecent_Click(Index); break;
    case Game: mGame_Click(Index); break;
    case Replay: mReplay_Click(Index); break;
    case Fav: mFav_Click(Index); break;
    case Stat: mStat_Click(Index); break;
    case Tools: mTools_Click(Index); break;
    case Help: mHelp_Click(Index); break;
  }
}

namespace {
bool RunHook(const std::map<std::pair<int, int>, std::function<void()>>& commands, int menu,
             int index) {
  const auto it = commands.find({menu, index});
  if (it == commands.end() || !it->second) return false;
  it->second();
  return true;
}
}  // namespace

void frmMain::mFile_Click(int Index) {
  HandlerScope scope(*this);
  switch (Index) {
    case kNewGame:
      engine::mGen::StartGame(*ctx_, core::oData->LastGName(),
                              engine::mFunc::RandomGameNumber(*ctx_));
      break;
    case kRestartGame: {
      // StartGame ends the running game first; the name and number are taken before it.
      const QString name = core::oData->CurGName();
      const core::GameNumber number = core::oData->CurGNo();
      engine::mGen::StartGame(*ctx_, name, number);
      break;
    }
    case kCloseGame: engine::mGen::EndGame(*ctx_, 0); break;
    case kSelectGame: {
      // The chooser's Statistics is the menu's Game Statistics.
      const auto stat = commands_.find({int(Stat), kGameStatistics});
      ShowSelect(SelectHooks(StartHooks(), stat != commands_.end() ? stat->second : nullptr), this);
      break;
    }
    case kSelectNumber: ShowChoose(StartHooks(), this); break;
    case kExit: if (exit_) exit_(); break;
    default: break;
  }
}

void frmMain::mRecent_Click(int Index) {
  HandlerScope scope(*this);
  if (Index < 1 || Index > 5) return;
  const QString entry = core::oData->GetRecent(Index);
  if (entry.isEmpty()) return;
  engine::mGen::StartGame(*ctx_, entry, engine::mFunc::RandomGameNumber(*ctx_));
}

bool frmMain::EngineBusy() const {
  return ctx_->Drag.Dragging || engine::mGen::DealInProgress(*ctx_) || replayStepping_;
}

void frmMain::mGame_Click(int Index) {
  HandlerScope scope(*this);
  const bool moves = Running() && !EngineBusy();
  switch (Index) {
    case kUndo: if (moves) StepLog(*ctx_, LogStep::Undo, core::oData->UndoSpeed()); break;
    case kRedo: if (moves) StepLog(*ctx_, LogStep::Redo, core::oData->UndoSpeed()); break;
    case kAutoplay:
      if (core::oData->Autoplay() == 1) {
        core::oData->SetAutoplay(0);
      } else {
        core::oData->SetAutoplay(1);
        if (Running()) engine::mPlay::AutoplaySwitchedOn(*ctx_);
      }
      mGame_[kAutoplay]->setChecked(core::oData->Autoplay() != 0);
      break;
    case kUndoAll:
      if (moves) StepLog(*ctx_, LogStep::UndoAll, core::oData->UndoallSpeed());
      break;
    case kRedoAll:
      if (moves) StepLog(*ctx_, LogStep::RedoAll, core::oData->UndoallSpeed());
      break;
    case kViewToolbar:
      core::oData->SetShowToolbar(core::oData->ShowToolbar() == 1 ? 0 : 1);
      toolbar_->setVisible(core::oData->ShowToolbar() != 0);
      mGame_[kViewToolbar]->setChecked(core::oData->ShowToolbar() != 0);
      LayoutTable();
      break;
    default: break;
  }
}

void frmMain::mReplay_Click(int Index) {
  HandlerScope scope(*this);
  switch (Index) {
    case kForward: tmrForward_.start(); break;
    case kBack: tmrBackward_.start(); break;
    case kReplayAll: {
      if (!Running() || EngineBusy()) break;
      const std::uint64_t counter = ctx_->GameCounter;
      StepLog(*ctx_, LogStep::UndoAll, 1);
      if (ctx_->GameCounter == counter) tmrForward_.start();
      break;
    }
    case kStop: StopReplay(); break;
    default: break;
  }
}

void frmMain::mFav_Click(int Index) {
  HandlerScope scope(*this);
  if (Index == kAddToFavorites) {
    if (!Running()) return;
    const QString name = core::oData->CurGName();
    const core::GameNumber number = core::oData->CurGNo();
    const core::StoreResult added = records::oScore->AddFav(name, number);
    if (!added) {
      platform::ShowMessage(core::oData->ProdName(), added.Message,
                            platform::MessageIcon::Critical);
      return;
    }
    platform::ShowMessage(core::oData->ProdName(),
                          "Game <" + number.Text() + "> Successfully Added to Favorites Under <" +
                              name + "> Folder",
                          platform::MessageIcon::Information);
    return;
  }
  RunHook(commands_, Fav, Index);  // kOrganizeFavorites, kPlayFromFavorites
}

void frmMain::mStat_Click(int Index) {
  HandlerScope scope(*this);
  RunHook(commands_, Stat, Index);
}

void frmMain::mTools_Click(int Index) {
  HandlerScope scope(*this);
  if (Index == kCustomize) {
    ShowCustomize(this);
    return;
  }
  if (Index == kHistory) {
    if (Running()) {
      const std::shared_ptr<engine::cTrans> log = ctx_->oTrans;
      ShowHistory(*log, this);
    }
    return;
  }
  RunHook(commands_, Tools, Index);  // kPlayers
}

void frmMain::mHelp_Click(int Index) {
  HandlerScope scope(*this);
  switch (Index) {
    case kRules:
      if (Running()) {
        core::oData->ShowRules(core::oData->CurGName());
      } else {
        core::oData->ShowContents();
      }
      break;
    case kContents: core::oData->ShowContents(); break;
    case kAbout: startup::ShowAbout(this); break;
    default: break;
  }
}

void frmMain::Toolbar1_ButtonClick(int Button) {
  // A button is its menu item's action, so its click is that item's.
  if (Button < 1 || Button >= static_cast<int>(buttons_.size())) return;
  if (QAction* a = buttons_[static_cast<std::size_t>(Button)]; !a->isSeparator()) a->trigger();
}

void frmMain::UpdateMenus() {
  const bool running = Running();
  mGame_[kViewToolbar]->setChecked(core::oData->ShowToolbar() != 0);
  for (QAction* a :
       {mFile_[kRestartGame], mFile_[kCloseGame], mFav_[kAddToFavorites], mTools_[kHistory]})
    a->setEnabled(running);
  mGame_[kAutoplay]->setChecked(core::oData->Autoplay() != 0);
  mGame_[kAutoplay]->setEnabled(!ctx_->oGames.DisAutoPlay());
  if (tmrBackward_.isActive() || tmrForward_.isActive() || !running) {
    for (QAction* a : {mGame_[kUndo], mGame_[kRedo], mGame_[kUndoAll], mGame_[kRedoAll],
                       mReplay_[kForward], mReplay_[kBack], mReplay_[kReplayAll]})
      a->setEnabled(false);
  } else {
    const bool undo = ctx_->oTrans->UndoPossible();
    const bool redo = ctx_->oTrans->RedoPossible();
    for (QAction* a : {mGame_[kUndo], mGame_[kUndoAll], mReplay_[kBack]}) a->setEnabled(undo);
    for (QAction* a : {mGame_[kRedo], mGame_[kRedoAll], mReplay_[kForward]}) a->setEnabled(redo);
    mReplay_[kReplayAll]->setEnabled(undo || redo);
  }
  RefreshRecentMenu();
}

void frmMain::UpdateToolbar() {
  // The buttons share their menu items' actions, so they carry the same enabled state; what
  // remains is button 5's pressed look, which follows Autoplay exactly.
  const std::int16_t autoplay = core::oData->Autoplay();
  if (autoplay == 1 || autoplay == 0) buttons_[5]->setChecked(autoplay == 1);
}

void frmMain::RefreshRecentMenu() {
  for (int i = 1; i <= 5; ++i) {
    const QString entry = core::oData->GetRecent(i);
    QAction* a = mRecent_[i];
    if (!entry.isEmpty()) {
      a->setText(QStringLiteral("&%1 ").arg(i) + entry);
      a->setVisible(true);
    } else {
      a->setText(QString());
      a->setVisible(i == 1);
    }
  }
}

void frmMain::StopReplay() {
  mReplay_[kStop]->setEnabled(false);
  tmrBackward_.stop();
  tmrForward_.stop();
}

void frmMain::tmrMain_Timer() {
  if (unloaded_) return;
  UpdateMenus();
  UpdateToolbar();
  // A close that came while a deal started elsewhere (the chooser) was running.
  if (closePending_ && depth_ == 0) RunPendingClose();
}

void frmMain::tmrTime_Timer() {
  if (unloaded_) return;
  // A changed text in the bar makes QMenuBar lay out its items again, which drops its current
  // item: an open menu would stop taking Left and Right. So the read-out waits while one of the
  // bar's menus is open and catches up on the first tick after. Only an open menu holds it: a
  // menu closed with Escape leaves the bar with a current item and the focus for as long as the
  // player likes, and the read-out must not freeze that long.
  QMenuBar* bar = menuBar();
  const bool barInUse = bar->activeAction() && QApplication::activePopupWidget();
  const bool running = Running();
  // The stored result follows every tick; a game ended as lost keeps the figures of its last.
  const engine::mGen::GameFigures figures =
      engine::mGen::StoreFigures(*ctx_, engine::mGen::FiguresAt::Tick);
  if (!barInUse) {
    const auto show = [running](std::int16_t option, const QString& text) {
      return running && option == 1 ? text : QString();
    };
    mScore_->setText(
        show(core::oData->ShowScore(), QStringLiteral("Score :") + QString::number(figures.Score)));
    mTime_->setText(
        show(core::oData->ShowTime(),
             QStringLiteral("Time :") + engine::mFunc::FormatDuration(figures.Time)));
    mMoves_->setText(
        show(core::oData->ShowMoves(), QStringLiteral("Moves :") + QString::number(figures.Moves)));
  }
  if (!running) return;
  engine::mPlay::UpdateStockMark(*ctx_);
}

void frmMain::ReplayStep(bool forward) {
  // A tick that comes during a drag, a deal or its own step waits for the next.
  if (unloaded_ || EngineBusy()) return;
  if (!Running()) {
    StopReplay();
    return;
  }
  HandlerScope scope(*this);
  replayStepping_ = true;
  (forward ? tmrBackward_ : tmrForward_).stop();
  mReplay_[kStop]->setEnabled(true);
  const int speed = core::oData->ReplaySpeed();
  const bool stepped = StepLog(*ctx_, forward ? LogStep::Redo : LogStep::Undo, speed);
  replayStepping_ = false;
  if (!stepped) StopReplay();
}

void frmMain::tmrForward_Timer() { ReplayStep(true); }
void frmMain::tmrBackward_Timer() { ReplayStep(false); }

void frmMain::closeEvent(QCloseEvent* e) {
  if (unloaded_) {
    e->accept();
    return;
  }
  // A close during a deal or inside one of this window's handlers (a nested event loop) waits
  // until that work has returned, so the table is never torn down under it.
  if (depth_ > 0 || engine::mGen::DealInProgress(*ctx_)) {
    closePending_ = true;
    e->ignore();
    return;
  }
  Unload();
  e->accept();
}

void frmMain::RunPendingClose() {
  if (depth_ > 0 || unloaded_ || engine::mGen::DealInProgress(*ctx_)) return;
  closePending_ = false;
  QTimer::singleShot(0, this, [this] { close(); });
}

void frmMain::Unload() {
  unloaded_ = true;
  tmrMain_.stop();
  tmrTime_.stop();
  StopReplay();
  if (Running()) engine::mGen::EndGame(*ctx_, 0);
  startup::mLoad::Shutdown();
}

}  // namespace table
