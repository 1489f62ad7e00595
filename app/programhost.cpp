#include "app/programhost.h"

#include "catalogue/catalogue.h"
#include "engine/context.h"
#include "engine/mplay.h"
#include "records/cscore.h"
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
    ctx_ = std::make_unique<engine::EngineContext>();
    records::CreateScore();
    ctx_->Flow.Links.RegisterGames = [](core::cData& data) { catalogue::RegisterGames(data); };
    ctx_->Flow.Links.SetupLayout = [](const QString& name, engine::cGames& games) {
      return catalogue::SetupLayout(name, games);
    };
    ctx_->Flow.Links.Score = records::oScore;
    engine::mPlay::InstallHooks(*ctx_);
    view_ = std::make_unique<table::TableView>(*main_, *ctx_);
    table::game::SetContext(ctx_.get());
    main_->Form_Load();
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
  if (main_) main_->RunAsHandler([this, &hooks] { table::ShowSelect(std::move(hooks), main_); });
}

void ProgramHost::ReleaseObject(const QString& name) {
  // oGames, oTrans and oArray live in the one engine context, released with the first of them.
  if (name == QLatin1String("oGames")) {
    table::game::SetContext(nullptr);
    if (ctx_) ctx_->SetView(nullptr);
    view_.reset();
    ctx_.reset();
  } else if (name == QLatin1String("oScore")) {
    records::ReleaseScore();
  }
}

void ProgramHost::UnloadWindow(const QString&) {}

}  // namespace app
