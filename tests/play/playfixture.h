#pragma once
// A hand-made table for the play rules: a fresh engine context on a recording view, the
// after-move pass wired in, a small default layout (7 tableau piles fanned down 250 twips,
// stock, waste, 4 foundations, 4 reserve piles) that a test changes through cGames before
// Begin(). Put() lays a chosen card into a slot with a deal move, so nothing is recorded.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "engine/cardreads.h"
#include "engine/context.h"
#include "engine/mfunc_rules.h"
#include "engine/mplay.h"
#include "tests/core/cdata_fixture.h"
#include "tests/engine/fakeview.h"
#include "tests/engine/tablecheck.h"

namespace playtest {

// Ranks as Num.
inline constexpr int A = 0, J = 10, Q = 11, K = 12;

// One card's place and face, for comparing tables.
struct Spot {
  int cell, pile, pos, face;
  bool operator==(const Spot&) const = default;
};

}  // namespace playtest

class PlayTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    data().SetAutoplay(0);
    view = std::make_unique<FakeView>();
    ctx = std::make_unique<engine::EngineContext>(view.get());
    engine::mPlay::EnableAfterMovePass(*ctx);
    ctx->Hooks.GameRunning = [this] { return running; };
    ctx->Hooks.PlaySound = [this](const QString& s) { sounds << s; };
    ctx->Hooks.CheckWin = [this] {
      if (ctx->oArray.TotalGoalCards() == ctx->oGames.TotalCards()) ++wins;
    };
    engine::cGames& g = games();
    g.Home(7, 4, 0, 0, 0, -1, 200, 3000, 1200, 250);
    g.Stock(1, 0, 200, 200, 0);
    g.Waste(1, 1500, 200, 0, 0, 0);
    g.Goal(4, 2, 0, 0, 0, 4000, 200, 1200, 0);
    g.Res(4, 0, 9000, 1700, 1200, 0, 20);
  }

  engine::cGames& games() { return ctx->oGames; }
  engine::cArray& arr() { return ctx->oArray; }
  engine::cTrans& trans() { return *ctx->oTrans; }
  const engine::CardState& card(int id) const { return ctx->Cards[id]; }

  // The game-wide values (Ext) and the start: an empty table of `total` cards.
  void Begin(int total = 52, std::int32_t gameType = 0, std::int16_t redeals = 0,
             std::int16_t goalDiv = 0, std::int32_t autoFill = 0, std::int32_t redealType = 0) {
    games().Ext(11900, 0, static_cast<std::int16_t>(total), redeals, QString(), false, goalDiv,
                gameType, autoFill, redealType);
    arr().Init(core::GameNumber(1));
    for (int id = 0; id < engine::kMaxCards; ++id) {
      ctx->Cards.ClearValueAndSlot(id);
      ctx->Cards.SetVisible(id, false);
    }
    ctx->NewTrans();
    engine::mPlay::SetRedealCount(*ctx, 0);
    next = 0;
    running = true;
    view->Clear();
  }

  // Lays card (num, suit) on top of (cell, pile); suitpile defaults to the suit.
  int Put(int cell, int pile, int num, int suit = 0, bool faceUp = true, int suitpile = -1) {
    const int id = next++;
    ctx->Cards.SetValue(id, static_cast<std::int16_t>(suit), static_cast<std::int16_t>(num),
                        static_cast<std::int16_t>(suitpile < 0 ? suit : suitpile));
    arr().MoveCard(id, cell, pile, arr().GetTop(cell, pile) + 1, engine::kModDeal, 0, 0,
                   faceUp ? 0 : 1);
    view->Clear();
    return id;
  }
  // A run from rank `from` down (or up) by one in one suit.
  std::vector<int> PutRun(int cell, int pile, int from, int count, int suit, int step = -1) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(Put(cell, pile, from + step * i, suit));
    return ids;
  }

  // Alternating colours, from rank `from` down, on a tableau pile.
  std::vector<int> AltRun(int pile, int from, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(Put(engine::kHome, pile, from - i, i % 2));
    return ids;
  }

  // --- the mouse, through the input entry ---
  engine::mPlay::PressResult Press(int id) {
    return engine::mPlay::CardMouseDown(*ctx, id, 500, 400);
  }
  // Moves the held card so its left/top edge lands on (left, top).
  void DragToPoint(int id, int left, int top) {
    const auto& d = ctx->Drag;
    engine::mPlay::CardMouseMove(*ctx, id, d.DragGrabX + left - engine::mFunc::CardLeft(*ctx, id),
                                 d.DragGrabY + top - engine::mFunc::CardTop(*ctx, id));
  }
  // Onto the slot a drop tests for the pile: its top (-1 when empty) in the tableau, else 0.
  void DragOnto(int id, int cell, int pile) {
    const int pos = cell == engine::kHome ? arr().GetTop(cell, pile) : 0;
    DragToPoint(id, games().GetCordX(cell, pile, pos), games().GetCordY(cell, pile, pos));
  }
  bool Release(int id) { return engine::mPlay::CardMouseUp(*ctx, id); }
  // Press, drag onto the pile, release: true when the cards moved.
  bool Drop(int id, int cell, int pile) {
    if (Press(id) != engine::mPlay::PressResult::Picked) return false;
    DragOnto(id, cell, pile);
    return Release(id);
  }

  // --- reading the table ---
  std::vector<playtest::Spot> Table() const {
    std::vector<playtest::Spot> t;
    for (int id = 0; id < next; ++id) {
      const auto& c = ctx->Cards[id];
      t.push_back({c.Cell, c.Pile, c.Pos, c.FaceMode});
    }
    return t;
  }
  // The table as text (tests/engine/tablecheck.h), for failure messages.
  std::string Dump() const { return enginetest::TableText(*ctx); }
  int Top(int cell, int pile = 0) const { return ctx->oArray.GetTop(cell, pile); }
  bool At(int id, int cell, int pile, int pos) const {
    const auto& c = ctx->Cards[id];
    return c.Cell == cell && c.Pile == pile && c.Pos == pos;
  }
  // The model and the cards agree (tests/engine/tablecheck.h).
  void ExpectConsistent() const {
    const std::string fault = enginetest::TableFault(*ctx);
    EXPECT_TRUE(fault.empty()) << fault;
  }

  std::unique_ptr<FakeView> view;
  std::unique_ptr<engine::EngineContext> ctx;
  bool running = false;
  QStringList sounds;
  int wins = 0;
  int next = 0;
};
