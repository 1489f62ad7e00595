#pragma once
// A fresh engine context on a recording view, with a small hand-made game: 7 tableau piles,
// one stock, one waste, 4 foundations, 2 reserve piles, 52 cards. Deal() lays cards out with
// deal moves (no record) the way a test needs them, without the deal module.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/context.h"
#include "tests/engine/fakeview.h"
#include "tests/engine/tablecheck.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { UseGame(52); }

  // A new context for a game of `cards` cards and game type `gameType`, shuffled from 1.
  void UseGame(int cards, int gameType = 0) {
    view = std::make_unique<FakeView>();
    ctx = std::make_unique<engine::EngineContext>(view.get());
    engine::cGames& g = ctx->oGames;
    g.Home(7, 0, 0, 0, 0, 1, 200, 2000, 1200, 250);
    g.Stock(1, 0, 200, 200, 0);
    g.Waste(1, 1500, 200, 0, 0, 0);
    g.Goal(4, 0, 13, 0, 0, 4000, 200, 1200, 0);
    g.Res(2, 0, 9000, 200, 1200, 0);
    g.Ext(0, 0, static_cast<std::int16_t>(cards), 0, QString(), false, 0, gameType);
    ctx->oArray.Init(core::GameNumber(1));
    for (int id = 0; id < cards; ++id) {
      const int v = ctx->oArray.GetRandom(id);
      ctx->Cards.SetValue(id, static_cast<std::int16_t>((v % 52) / 13),
                          static_cast<std::int16_t>(v % 13), static_cast<std::int16_t>(v / 13));
    }
    next = 0;
    view->Clear();
  }

  // Puts the next undealt cards onto a pile by deal moves; the last `faceUp` of them face up.
  std::vector<int> Deal(int cell, int pile, int count, int faceUp = 1) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
      const int id = next++;
      const int pos = ctx->oArray.GetTop(cell, pile) + 1;
      ctx->oArray.MoveCard(id, cell, pile, pos, engine::kModDeal, 0, 0, i >= count - faceUp ? 0 : 1);
      ids.push_back(id);
    }
    view->Clear();
    OnDealt();
    return ids;
  }

  // The model and the cards agree (tests/engine/tablecheck.h). UseGame re-inits the model
  // without the deal's ClearTable, so cards of an earlier table may still be shown.
  void ExpectConsistent() const {
    const std::string fault = enginetest::TableFault(*ctx, {.offTableHidden = false});
    EXPECT_TRUE(fault.empty()) << fault;
  }

  // Runs after each Deal, so counters a test keeps start from the dealt table.
  virtual void OnDealt() {}

  engine::cArray& arr() { return ctx->oArray; }
  engine::cTrans& trans() { return *ctx->oTrans; }
  const engine::CardState& card(int id) const { return ctx->Cards[id]; }

  std::unique_ptr<FakeView> view;
  std::unique_ptr<engine::EngineContext> ctx;
  int next = 0;
};
