#include "engine/mgen.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/cdata.h"
#include "core/datetext.h"
#include "core/gamenumberreader.h"
#include "core/numbers.h"
#include "core/scorelink.h"
#include "engine/check.h"
#include "engine/context.h"
#include "engine/mcards.h"
#include "engine/mfunc_time.h"
#include "engine/mplay.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"

namespace engine::mGen {

namespace {

core::cData& Data() {
  ENGINE_CHECK(core::oData != nullptr, "the game flow without the data object");
  return *core::oData;
}

void Message(EngineContext& ctx, const QString& text) {
  ctx.view().ShowMessage(Data().ProdName(), text);
}

void RunDeferred(EngineContext& ctx) {
  std::vector<std::function<void()>> actions;
  actions.swap(ctx.Flow.AfterDeal);
  for (auto& a : actions)
    if (a) a();
}

}  // namespace

QString Caption() {
  const core::cData& d = Data();
  return d.ProdName() + QStringLiteral(" [") + d.CurGName() + QStringLiteral("] [") +
         d.CurPlayer() + QStringLiteral("] [") + d.CurGNo().Text() + QStringLiteral("]");
}

void InitTable(EngineContext& ctx) {
  core::cData& d = Data();
  d.SetSesStartTime(core::NowText());
  mCards::LoadCards(ctx);
  // A new card back (the customise dialog) reaches every card control through the core.
  ctx.Flow.Self = std::make_shared<EngineContext*>(&ctx);
  core::mGen1::SetDeckPicLink(
      [self = std::weak_ptr<EngineContext*>(ctx.Flow.Self)](int card, const QPixmap& back) {
        if (const auto live = self.lock()) (*live)->Cards.DeckPic(card, back);
      });
  ctx.view().RefreshRecentMenu();
  ctx.view().LayoutTable();
  if (core::BackgroundSurface* surface = ctx.view().Surface())
    d.SetBG(d.BGIndex(), *surface, d.Fade(), d.CustomColor());
  d.CreateDataFolders();  // a folder that cannot be made gets its one message there
  if (d.TotalPlayers() == 0) d.SetPlayer(1, QStringLiteral("Player1"), true);
  if (ctx.Flow.Links.RegisterGames) ctx.Flow.Links.RegisterGames(d);
}

bool StartGame(EngineContext& ctx, const QString& GName, const core::GameNumber& GameNo) {
  if (ctx.Flow.DealInProgress) return false;
  core::cData& d = Data();
  // Names and numbers can come from hand-edited files: check before anything changes.
  if (d.GidfromName(GName) == 0) {
    Message(ctx, QStringLiteral("The game \"%1\" is not known.").arg(GName));
    return false;
  }
  if (!core::IsPlayableNumber(GameNo)) {
    Message(ctx,
            QStringLiteral("\"%1\" is not a game number. A game number is a number greater than 0.")
                .arg(GameNo.Text()));
    return false;
  }

  if (d.GameRunning()) EndGame(ctx, 0);
  mPlay::EndDrag(ctx);
  ctx.Flow.DealInProgress = true;

  {
    // The recent list and the game's name reach the settings file in one replace.
    const platform::SettingsBatch settings;
    d.SetRecent(GName);
    ctx.view().RefreshRecentMenu();
    LoadGameDefinition(ctx, GName);
    d.SetCurGNo(GameNo);
    d.SetCurGName(GName);
  }
  // A game ended before the first timer tick must not store the previous game's figures.
  d.SetCurTime(0);
  d.SetCurMoves(0);
  d.SetCurScore(0);
  ctx.view().SetCaption(Caption());
  ctx.BumpGameCounter();

  ctx.Flow.GameStart = platform::Now();
  d.SetGameStartTime(core::DateText(ctx.Flow.GameStart));
  DealTable(ctx, GameNo);

  ctx.Flow.DealInProgress = false;
  d.SetGameRunning(true);
  ctx.AfterMove();
  ctx.Flow.RedealCount = 0;
  RunDeferred(ctx);
  return true;
}

QString DealTable(EngineContext& ctx, const core::GameNumber& GameNo) {
  // Nothing between the shuffle and the deal draws from the deal's generator.
  ctx.oArray.Init(GameNo);
  mCards::AssignCards(ctx);
  ctx.NewTrans();
  mCards::DealGame(ctx);
  return ctx.Flow.DealFault;
}

void LoadGameDefinition(EngineContext& ctx, const QString& GName) {
  ctx.oGames.NewGameStart();
  if (ctx.Flow.Links.SetupLayout) ctx.Flow.Links.SetupLayout(GName, ctx.oGames);
}

void EndGame(EngineContext& ctx, std::int16_t mWon) {
  core::cData& d = Data();
  // A menu state may lag behind the game: ending no game stores nothing.
  if (!d.GameRunning()) return;
  core::StoreResult stored;
  if (core::ScoreLink* score = ctx.Flow.Links.Score) {
    // As StoreFigures left them: a win's final figures, a loss's of the last tick.
    const GameFigures figures{d.CurTime(), d.CurMoves(), d.CurScore()};
    stored = score->AddScore(mWon, figures);
    score->AddSesGame(mWon, figures);
  }
  d.SetGameRunning(false);
  mPlay::EndDrag(ctx);
  mCards::ClearTable(ctx);
  ctx.BumpGameCounter();
  // The game has ended whatever the store said; the message comes last so that its modal
  // loop never sees a half-ended game.
  if (!stored.Stored) Message(ctx, stored.Message);
}

void CheckWin(EngineContext& ctx) {
  if (!Data().GameRunning()) return;
  if (ctx.oArray.TotalGoalCards() != ctx.oGames.TotalCards()) return;
  WinGame(ctx);
}

void WinGame(EngineContext& ctx) {
  if (!Data().GameRunning()) return;
  StoreFigures(ctx, FiguresAt::Win);
  // While the game still runs: a sound other than the deal's is silent once it has ended.
  ctx.PlaySound(QStringLiteral("Win"));
  EndGame(ctx, 1);
  ctx.view().ShowGameWon();
}

GameFigures StoreFigures(EngineContext& ctx, FiguresAt when) {
  core::cData& d = Data();
  if (!d.GameRunning()) return {};
  GameFigures f;
  if (when == FiguresAt::Tick) f.Score = CurrentScore(ctx);
  f.Time = mFunc::ElapsedSeconds(ctx);
  f.Moves = ctx.oTrans->GetTransID();
  d.SetCurTime(f.Time);
  d.SetCurMoves(f.Moves);
  if (when == FiguresAt::Win) f.Score = CurrentScore(ctx);
  d.SetCurScore(f.Score);
  return f;
}

std::int16_t CurrentScore(const EngineContext& ctx) {
  const core::cData& d = Data();
  if (!d.GameRunning()) return 0;
  const double score =
      ctx.oArray.TotalGoalCards() * 10.0 -
      (static_cast<double>(d.CurTime()) / 3.0 + static_cast<double>(d.CurMoves()) / 2.0);
  return core::SaturateToInt16(core::RoundHalfEven(score));
}

bool DealInProgress(const EngineContext& ctx) { return ctx.Flow.DealInProgress; }

void RunAfterDeal(EngineContext& ctx, std::function<void()> action) {
  if (!action) return;
  if (ctx.Flow.DealInProgress) {
    ctx.Flow.AfterDeal.push_back(std::move(action));
  } else {
    action();
  }
}

}  // namespace engine::mGen
