#pragma once
// A table set up the way the program does it, headless: a fresh data object (private
// settings and data folders), an engine context on a recording view, a score store that
// records what it is asked, and either two hand-made games or the real catalogue.
#include <QStringList>
#include <memory>
#include <vector>

#include "art/artresources.h"
#include "core/scorelink.h"
#include "engine/context.h"
#include "engine/mgen.h"
#include "tests/core/cdata_fixture.h"
#include "tests/deal/dealfixture.h"

namespace dealtest {

// The window as the game flow sees it.
class FlowView : public FakeView {
 public:
  void SetCaption(const QString& c) override { captions << c; }
  void RefreshRecentMenu() override { ++recentRefreshes; }
  void LayoutTable() override { ++layouts; }
  core::BackgroundSurface* Surface() override { return surface.get(); }
  void ShowGameWon() override {
    ++wonDialogs;
    if (onWon) onWon();
  }
  void ShowMessage(const QString& title, const QString& text) override {
    messages << title + ": " + text;
  }

  QStringList captions;
  QStringList messages;
  int recentRefreshes = 0;
  int layouts = 0;
  int wonDialogs = 0;
  std::function<void()> onWon;
  std::unique_ptr<core::ImageSurface> surface;
};

class RecordingScore : public core::ScoreLink {
 public:
  struct Call {
    QString what;  // "score" or "session"
    int won;
    QString game;
    bool running;  // GameRunning when called
    std::int32_t time, moves, score;  // the figures handed with the result
  };
  core::StoreResult AddScore(std::int16_t mWon, const core::GameFigures& figures) override {
    calls.push_back(Of("score", mWon, figures));
    core::StoreResult r;
    if (fail) {
      r.Stored = false;
      r.Message = "The score file could not be written.";
    }
    return r;
  }
  void AddSesGame(std::int16_t mWon, const core::GameFigures& figures) override {
    calls.push_back(Of("session", mWon, figures));
  }
  static Call Of(const QString& what, std::int16_t mWon, const core::GameFigures& f) {
    const core::cData& d = *core::oData;
    return {what, mWon, d.CurGName(), d.GameRunning(), f.Time, f.Moves, f.Score};
  }
  std::vector<Call> calls;
  bool fail = false;
};

// Two small games: "Rows" (7 piles dealt in rows, 4 foundations) and "Thirteen" (one block of
// 13 cards all left on the stock, one foundation pile), in one group.
inline bool SmallSetup(const QString& name, engine::cGames& g) {
  if (name == QStringLiteral("Rows")) {
    engine::GameDefinition d = Definition(0, 7, 28);
    d.GoalType = 0;
    d.Cells[engine::kGoal].Cards = 0;
    g.SetDefinition(d);
    return true;
  }
  if (name == QStringLiteral("Thirteen")) {
    engine::GameDefinition d = Definition(19, 1, 0, 13);
    d.Cells[engine::kGoal].Piles = 1;
    g.SetDefinition(d);
    return true;
  }
  return false;
}

class FlowTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    art::InitResources();  // real backs, faces and place-holders on the cards
    view = std::make_unique<FlowView>();
    view->keepLog = false;
    ctx = std::make_unique<engine::EngineContext>(view.get());
    ctx->Hooks.PlaySound = [this](const QString& s) { sounds << s; };
    ctx->Flow.Links.Score = &score;
    ctx->Flow.Links.RegisterGames = [](core::cData& d) {
      d.SetGames("Small", {{"Rows", 0}, {"Thirteen", 0}});
    };
    ctx->Flow.Links.SetupLayout = SmallSetup;
  }
  void TearDown() override {
    ctx.reset();
    view.reset();
    DataTest::TearDown();
  }

  // The table as a dealtest::Table reads it (sharing this fixture's context).
  const engine::cArray& arr() const { return ctx->oArray; }
  const engine::CardState& card(int id) const { return ctx->Cards[id]; }
  std::vector<std::int64_t> Snapshot() const {
    std::vector<std::int64_t> v;
    for (int id = 0; id < engine::kMaxCards; ++id) {
      const auto& s = ctx->Cards[id];
      v.insert(v.end(), {s.Cell, s.Pile, s.Pos, s.Num, s.Suit, s.FaceMode, s.Visible,
                         static_cast<std::int64_t>(s.Left), static_cast<std::int64_t>(s.Top)});
    }
    return v;
  }

  RecordingScore score;
  QStringList sounds;
  std::unique_ptr<FlowView> view;
  std::unique_ptr<engine::EngineContext> ctx;
};

}  // namespace dealtest
