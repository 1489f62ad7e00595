#include "app/programhost.h"

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "engine/context.h"
#include "engine/mplay.h"
#include "platform/messagebox.h"
#include "records/cscore.h"
#include "records/frmhighscore.h"
#include "records/frmgamestat.h"
#include "records/frmsesstat.h"
#include "records/frmorgfav.h"
#include "records/frmplayers.h"
#include "records/frmplayfav.h"
#include "records/playerslots.h"
#include "records/frmlogstat.h"
#include "table/frmmain.h"
#include "table/frmselect.h"
#include "table/gamelink.h"
#include "table/tableview.h"

namespace app {

ProgramHost::ProgramHost() = default;
ProgramHost::~ProgramHost() {
  table::game::SetContext(nullptr);
}

QIcon ProgramHost::LoadMainWindow() {
  if (!main_) {
    main_ = new table::frmMain();
    main_->setAttribute(Qt::WA_DeleteOnClose);
    // Over the table, or over the dialog whose Statistics button asked (the chooser).
    main_->SetCommand(table::frmMain::Stat, table::frmMain::kGameStatistics,
                      [this] { records::ShowGameStat(main_); });
    main_->SetCommand(table::frmMain::Stat, table::frmMain::kSessionStatistics,
                      [this] { records::ShowSesStat(main_); });
    ctx_ = std::make_unique<engine::EngineContext>();
    records::CreateScore();
    // A rename or deletion of a player that a previous run left half done.
    if (const QString undone = records::SettlePlayerMove(); !undone.isEmpty())
      platform::ShowMessage(core::oData->ProdName(), undone, platform::MessageIcon::Warning);
    ctx_->Flow.Links.RegisterGames = [](core::cData& data) { catalogue::RegisterGames(data); };
    ctx_->Flow.Links.SetupLayout = [](const QString& name, engine::cGames& games) {
      return catalogue::SetupLayout(name, games);
    };
    ctx_->Flow.Links.Score = records::oScore;
    engine::mPlay::EnableAfterMovePass(*ctx_);
    view_ = std::make_unique<table::TableView>(*main_, *ctx_);
    table::game::SetContext(ctx_.get());
    main_->SetCommand(table::frmMain::Stat, table::frmMain::kHighScores,
                      [this] { records::ShowHighScore(main_); });
    // Favourites and players, opened over the table.
    main_->SetCommand(table::frmMain::Fav, table::frmMain::kOrganizeFavorites,
                      [this] { records::ShowOrgFav(main_); });
    main_->SetCommand(table::frmMain::Fav, table::frmMain::kPlayFromFavorites,
                      [this] { records::ShowPlayFav(table::game::StartHooks(), main_); });
    main_->SetCommand(table::frmMain::Tools, table::frmMain::kPlayers,
                      [this] { records::ShowPlayers(main_); });
    main_->Form_Load();
    main_->SetCommand(table::frmMain::Stat, table::frmMain::kLogStatistics,
                      [this] { records::ShowLogStat(main_); });
  }
  return main_->windowIcon();
}

void ProgramHost::ShowMainWindow() {
  if (main_) main_->showMaximized();
}

void ProgramHost::ShowChooser() {
  // After the splash too the chooser is owned by the table, so it opens over it and stays there.
  table::SelectHooks hooks;
  static_cast<table::GameStartHooks&>(hooks) = table::game::StartHooks();
  hooks.ShowStatistics = [] { records::ShowGameStat(); };
  if (main_) main_->RunAsHandler([this, &hooks] { table::ShowSelect(std::move(hooks), main_); });
}

void ProgramHost::ReleaseEngine() {
  // oGames, oTrans and oArray live in the one engine context and go with it.
  table::game::SetContext(nullptr);
  if (ctx_) ctx_->SetView(nullptr);
  view_.reset();
  ctx_.reset();
}

void ProgramHost::ReleaseScore() { records::ReleaseScore(); }

}  // namespace app
