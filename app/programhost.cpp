#include "app/programhost.h"

#include <QPointer>

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "core/wiredhook.h"
#include "engine/context.h"
#include "engine/mplay.h"
#include "platform/activationwait.h"
#include "platform/dialogframe.h"
#include "platform/messagebox.h"
#include "records/cscore.h"
#include "recordwindows/frmhighscore.h"
#include "recordwindows/frmgamestat.h"
#include "recordwindows/frmsesstat.h"
#include "recordwindows/frmorgfav.h"
#include "recordwindows/frmplayers.h"
#include "recordwindows/frmplayfav.h"
#include "records/playerslots.h"
#include "recordwindows/frmlogstat.h"
#include "table/frmmain.h"

namespace app {

ProgramHost::ProgramHost() = default;
ProgramHost::~ProgramHost() = default;

void ProgramHost::LoadMainWindow() {
  if (main_) return;
  // The table and the records windows take the data object as given: it lives from the
  // start-up's first step to its last, and this is where the program's windows begin.
  core::Wired(core::oData, "core::oData");
  main_ = new table::frmMain();
  main_->setAttribute(Qt::WA_DeleteOnClose);
  engine::EngineContext& ctx = main_->Context();
  records::CreateScore();
  // A rename or deletion of a player that a previous run left half done.
  if (const QString undone = records::SettlePlayerMove(); !undone.isEmpty())
    platform::ShowMessage(core::oData->ProdName(), undone, platform::MessageIcon::Warning);
  ctx.Flow.Links.RegisterGames = [](core::cData& data) { catalogue::RegisterGames(data); };
  ctx.Flow.Links.SetupLayout = [](const QString& name, engine::cGames& games) {
    return catalogue::SetupLayout(name, games);
  };
  ctx.Flow.Links.Score = records::oScore;
  engine::mPlay::EnableAfterMovePass(ctx);
  WireRecordWindows();
  main_->Form_Load();
}

QIcon ProgramHost::MainWindowIcon() const { return main_ ? main_->windowIcon() : QIcon(); }

void ProgramHost::WireRecordWindows() {
  // The records windows take the score store as given: it lives from here until the shutdown,
  // which comes once every window over the table has closed.
  core::Wired(records::oScore, "records::oScore");
  // Each opens over the dialog that asked for it (the chooser's Statistics, the won dialog's
  // Statistics and High Score run these commands), else over the table. Nothing else takes
  // input while a modal dialog is open, so the open modal dialog is the one that asked.
  const auto over = [this] { return platform::ModalDialogOr(main_); };
  using M = table::frmMain;
  main_->SetCommand(M::Stat, M::kGameStatistics, [over] { recordwindows::ShowGameStat(over()); });
  main_->SetCommand(M::Stat, M::kSessionStatistics, [over] { recordwindows::ShowSesStat(over()); });
  main_->SetCommand(M::Stat, M::kHighScores, [over] { recordwindows::ShowHighScore(over()); });
  main_->SetCommand(M::Stat, M::kLogStatistics, [over] { recordwindows::ShowLogStat(over()); });
  main_->SetCommand(M::Fav, M::kOrganizeFavorites, [over] { recordwindows::ShowOrgFav(over()); });
  main_->SetCommand(M::Fav, M::kPlayFromFavorites,
                    [this, over] { recordwindows::ShowPlayFav(main_->StartHooks(), over()); });
  main_->SetCommand(M::Tools, M::kPlayers, [over] { recordwindows::ShowPlayers(over()); });
}

void ProgramHost::ShowMainWindow() {
  if (main_) main_->showMaximized();
}

void ProgramHost::ShowChooser() {
  // The menu's own command: the chooser owned by the table, its Statistics as from the menu. It
  // shows once the table has the keyboard, so that the compositor hands it on to the chooser.
  if (!main_) return;
  const QPointer<table::frmMain> main = main_;  // the wait runs the event loop
  platform::AwaitKeyboard(*main);
  if (main) main->mFile_Click(table::frmMain::kSelectGame);
}

void ProgramHost::ReleaseEngine() {
  // oGames, oTrans and oArray live in the table's one engine context; the window keeps what is
  // left of it until it goes.
  if (table::frmMain* main = table::MainWindow()) main->ReleaseEngine();
}

void ProgramHost::ReleaseScore() { records::ReleaseScore(); }

}  // namespace app
