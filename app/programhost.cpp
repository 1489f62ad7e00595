#include "app/programhost.h"

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "core/wiredhook.h"
#include "engine/context.h"
#include "engine/mplay.h"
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
#include "table/frmselect.h"

namespace app {

ProgramHost::ProgramHost() = default;
ProgramHost::~ProgramHost() = default;

QIcon ProgramHost::LoadMainWindow() {
  if (!main_) {
    // The table and the records windows take the data object as given: it lives from the
    // start-up's first step to its last, and this is where the program's windows begin.
    core::Wired(core::oData, "core::oData");
    main_ = new table::frmMain();
    main_->setAttribute(Qt::WA_DeleteOnClose);
    // Over the table, or over the dialog whose Statistics button asked (the chooser).
    main_->SetCommand(table::frmMain::Stat, table::frmMain::kGameStatistics,
                      [this] { recordwindows::ShowGameStat(main_); });
    main_->SetCommand(table::frmMain::Stat, table::frmMain::kSessionStatistics,
                      [this] { recordwindows::ShowSesStat(main_); });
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
    main_->SetCommand(table::frmMain::Stat, table::frmMain::kHighScores,
                      [this] { recordwindows::ShowHighScore(main_); });
    // Favourites and players, opened over the table.
    main_->SetCommand(table::frmMain::Fav, table::frmMain::kOrganizeFavorites,
                      [this] { recordwindows::ShowOrgFav(main_); });
    main_->SetCommand(table::frmMain::Fav, table::frmMain::kPlayFromFavorites,
                      [this] { recordwindows::ShowPlayFav(main_->StartHooks(), main_); });
    main_->SetCommand(table::frmMain::Tools, table::frmMain::kPlayers,
                      [this] { recordwindows::ShowPlayers(main_); });
    main_->Form_Load();
    main_->SetCommand(table::frmMain::Stat, table::frmMain::kLogStatistics,
                      [this] { recordwindows::ShowLogStat(main_); });
  }
  return main_->windowIcon();
}

void ProgramHost::ShowMainWindow() {
  if (main_) main_->showMaximized();
}

void ProgramHost::ShowChooser() {
  // After the splash too the chooser is owned by the table, so it opens over it and stays there.
  table::SelectHooks hooks;
  if (main_) static_cast<table::GameStartHooks&>(hooks) = main_->StartHooks();
  hooks.ShowStatistics = [] { recordwindows::ShowGameStat(); };
  if (main_) main_->RunAsHandler([this, &hooks] { table::ShowSelect(std::move(hooks), main_); });
}

void ProgramHost::ReleaseEngine() {
  // oGames, oTrans and oArray live in the table's one engine context; the window keeps what is
  // left of it until it goes.
  if (table::frmMain* main = table::MainWindow()) main->ReleaseEngine();
}

void ProgramHost::ReleaseScore() { records::ReleaseScore(); }

}  // namespace app
