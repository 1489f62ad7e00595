#pragma once
// Helpers for the deal and game-flow suites: a hand-made definition on a fresh engine context,
// the table read back (pile heights, faces bottom to top as "d"/"u"), and the shared check that
// the model and the cards' own slots agree.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/mcards.h"
#include "tests/engine/fakeview.h"
#include "tests/engine/tablecheck.h"

namespace dealtest {

// A small definition: P tableau piles of C cards with HomeType `homeType`, one stock, four
// foundations marked with suits (GoalType 13, no base card), no waste, no reserve, four suits.
inline engine::GameDefinition Definition(int homeType, int P, int C, int total = 52) {
  engine::GameDefinition d;
  d.HomeType = homeType;
  d.SuitType = 2;
  d.GoalType = 13;
  d.TotalCards = static_cast<std::int16_t>(total);
  d.EmptyNum = -1;
  auto& home = d.Cells[engine::kHome];
  home.Piles = static_cast<std::int16_t>(P);
  home.Cards = static_cast<std::int16_t>(C);
  home.StartX = 200;
  home.StartY = 2000;
  home.PileWidth = 1200;
  home.PosWidth = 250;
  home.Div = 20;
  auto& stock = d.Cells[engine::kStock];
  stock.Piles = 1;
  stock.StartX = 200;
  stock.StartY = 200;
  auto& goal = d.Cells[engine::kGoal];
  goal.Piles = 4;
  goal.StartX = 4000;
  goal.StartY = 200;
  goal.PileWidth = 1200;
  goal.Div = 20;
  auto& res = d.Cells[engine::kRes];
  res.StartX = 9000;
  res.StartY = 200;
  res.PileWidth = 1200;
  res.Div = 20;
  return d;
}

class Table {
 public:
  Table() : view(std::make_unique<FakeView>()), ctx(std::make_unique<engine::EngineContext>(view.get())) {
    view->keepLog = false;
  }

  // Shuffles from `number` and deals the whole table as a game start does.
  void Deal(const engine::GameDefinition& d, std::int64_t number = 1) {
    ctx->oGames.SetDefinition(d);
    ctx->oGames.SetGoalBase(0);
    ctx->oArray.Init(core::GameNumber(number));
    engine::mCards::AssignCards(*ctx);
    ctx->NewTrans();
    engine::mCards::DealGame(*ctx);
  }

  const engine::cArray& arr() const { return ctx->oArray; }
  const engine::CardState& card(int id) const { return ctx->Cards[id]; }
  int Height(int cell, int pile) const { return arr().GetTop(cell, pile) + 1; }
  std::vector<int> Heights(int cell = engine::kHome) const {
    std::vector<int> h;
    for (int p = 0; p < ctx->oGames.Piles(cell); ++p) h.push_back(Height(cell, p));
    return h;
  }
  // Faces of a pile bottom to top: "d" face down, "u" face up.
  std::string Faces(int cell, int pile) const {
    std::string s;
    for (int pos = 0; pos <= arr().GetTop(cell, pile); ++pos)
      s += card(arr().GetPicID(cell, pile, pos)).FaceDown() ? 'd' : 'u';
    return s;
  }
  std::vector<std::string> HomeFaces() const {
    std::vector<std::string> v;
    for (int p = 0; p < ctx->oGames.Piles(engine::kHome); ++p) v.push_back(Faces(engine::kHome, p));
    return v;
  }
  const engine::PlaceHolderState& holder(int cell, int index) const { return ctx->Holders.Holder(cell, index); }

  // The table as text, for failure messages.
  std::string Dump() const { return enginetest::TableText(*ctx); }

  // The model and the cards agree (tests/engine/tablecheck.h). Returns the number of cards on
  // the table.
  int ExpectConsistent(const enginetest::TableCheck& check = {}) const {
    const std::string fault = enginetest::TableFault(*ctx, check);
    EXPECT_TRUE(fault.empty()) << fault;
    int onTable = 0;
    for (int id = 0; id < arr().TotalCards(); ++id) onTable += card(id).OnTable() ? 1 : 0;
    return onTable;
  }

  // Which card lies where and how, for comparing two deals.
  std::vector<std::int64_t> Snapshot() const {
    std::vector<std::int64_t> v;
    for (int id = 0; id < arr().TotalCards(); ++id) {
      const auto& s = card(id);
      v.insert(v.end(), {s.Cell, s.Pile, s.Pos, s.Num, s.Suit, s.Suitpile, s.FaceMode, s.Visible,
                         static_cast<std::int64_t>(s.Left), static_cast<std::int64_t>(s.Top)});
    }
    return v;
  }

  std::unique_ptr<FakeView> view;
  std::unique_ptr<engine::EngineContext> ctx;
};

}  // namespace dealtest
