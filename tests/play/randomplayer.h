#pragma once
// A random player that plays a dealt game through the input entry alone (presses, drags onto
// every pile's place, releases, the stock press, the empty-stock click), as the mouse would.
// Shared by the all-games test, the soak and the benchmark; no GoogleTest in here.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/cdata.h"
#include "engine/cardreads.h"
#include "engine/context.h"
#include "engine/mgen.h"
#include "engine/mplay.h"
#include "engine/view.h"
#include "tests/engine/tablecheck.h"

namespace playtest {

// The player's own generator (splitmix64): the same moves on every machine for a seed.
class PlayerRng {
 public:
  explicit PlayerRng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Multiply and shift rather than a division: the player draws for every try.
  int Below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
      std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(Below(i + 1))]);
  }

 private:
  std::uint64_t s_;
};

// A view that remembers what it was told of each card, so a check can compare it with the
// model; the game-won dialog is a hook. It keeps no call log: it serves long runs.
class PlayView : public engine::View {
 public:
  struct Shown {
    bool faceDown = true;
    double left = 0, top = 0;
    bool visible = false;
    std::uint64_t z = 0;
  };
  void Bind(const engine::CardStore* store) { store_ = store; }
  void CardChanged(int id, unsigned what) override {
    if (!store_ || id < 0 || id >= engine::kMaxCards) return;
    Shown& v = shown[static_cast<std::size_t>(id)];
    const engine::CardState& c = (*store_)[id];
    if (what & engine::kChangePicture) v.faceDown = c.FaceDown();
    if (what & engine::kChangePlace) {
      v.left = c.Left;
      v.top = c.Top;
    }
    if (what & engine::kChangeVisible) v.visible = c.Visible;
  }
  void RaiseCard(int id) override {
    if (id >= 0 && id < engine::kMaxCards) shown[static_cast<std::size_t>(id)].z = ++z_;
  }
  void RepaintSurface() override { ++repaints; }
  void ProcessPendingEvents() override {}
  void PlaceHolderChanged(int, int, unsigned) override {}
  void ShowGameWon() override {
    ++wonDialogs;
    if (onWon) onWon();
  }
  void ShowMessage(const QString& title, const QString& text) override {
    messages << title + ": " + text;
  }

  std::array<Shown, engine::kMaxCards> shown{};
  std::function<void()> onWon;
  int wonDialogs = 0;
  std::int64_t repaints = 0;
  QStringList messages;

 private:
  const engine::CardStore* store_ = nullptr;
  std::uint64_t z_ = 0;
};

// Each card's slot and face, and the piles' tops: what undo and redo must give back.
struct TableMark {
  std::vector<std::int32_t> v;
  bool operator==(const TableMark&) const = default;
};
inline TableMark MarkTable(const engine::EngineContext& ctx) {
  TableMark m;
  for (int id = 0; id < ctx.oArray.TotalCards(); ++id) {
    const auto& c = ctx.Cards[id];
    m.v.insert(m.v.end(), {c.Cell, c.Pile, c.Pos, c.FaceDown() ? 1 : 0});
  }
  for (int c = 0; c < 5; ++c)
    for (int p = 0; p < 26; ++p) m.v.push_back(ctx.oArray.GetTop(c, p));
  return m;
}

// Everything a refused try must leave as it was: model, card states (but the z-order) and drag.
inline std::vector<double> MarkAll(const engine::EngineContext& ctx) {
  std::vector<double> v;
  for (int id = 0; id < ctx.oArray.TotalCards(); ++id) {
    const auto& c = ctx.Cards[id];
    v.insert(v.end(), {double(c.Cell), double(c.Pile), double(c.Pos), double(c.FaceMode), c.Left,
                       c.Top, c.Visible ? 1.0 : 0.0});
  }
  for (int c = 0; c < 5; ++c)
    for (int p = 0; p < 26; ++p) v.push_back(ctx.oArray.GetTop(c, p));
  v.push_back(ctx.Drag.Dragging ? 1 : 0);
  v.push_back(ctx.oTrans->TransCount());
  return v;
}

// The invariants after an action; empty when they hold, else what failed and the table: the
// shared table check, no drag left open, and the view showing and stacking what the model says.
inline std::string CheckTable(const engine::EngineContext& ctx, const PlayView* view) {
  if (std::string fault = enginetest::TableFault(ctx); !fault.empty()) return fault;
  const auto withTable = [&](const std::string& fault) { return fault + enginetest::TableText(ctx); };
  if (ctx.Drag.Dragging) return withTable("a drag is still open");
  if (view) {
    const int total = ctx.oArray.TotalCards();
    std::vector<int> order;
    for (int id = 0; id < total; ++id) {
      const auto& s = ctx.Cards[id];
      const auto& v = view->shown[static_cast<std::size_t>(id)];
      if (v.faceDown != s.FaceDown() || v.left != s.Left || v.top != s.Top ||
          v.visible != s.Visible)
        return withTable("the view shows card " + std::to_string(id) + " otherwise than the model");
      if (s.Visible) order.push_back(id);
    }
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return ctx.Cards[x].Stacking < ctx.Cards[y].Stacking; });
    for (std::size_t i = 1; i < order.size(); ++i)
      if (view->shown[static_cast<std::size_t>(order[i - 1])].z >
          view->shown[static_cast<std::size_t>(order[i])].z)
        return withTable("the view stacks cards " + std::to_string(order[i - 1]) + " and " +
                         std::to_string(order[i]) + " otherwise");
  }
  return {};
}

class RandomPlayer {
 public:
  enum class Outcome { Moved, Nothing, GameOver };

  RandomPlayer(engine::EngineContext& ctx, std::uint64_t seed, bool checkRefusals)
      : ctx_(ctx), rng_(seed), check_(checkRefusals) {}

  // One action: tries in seeded order until the table changes.
  Outcome Step() {
    if (!ctx_.GameRunning()) return Outcome::GameOver;
    const Mark before = Now();
    std::vector<int>& tries = tries_;
    tries.clear();
    const engine::cArray& a = ctx_.oArray;
    for (int id = 0; id < a.TotalCards(); ++id) {
      const auto& c = ctx_.Cards[id];
      if (!c.OnTable() || !c.Visible) continue;
      const bool top = a.GetTop(c.Cell, c.Pile) == c.Pos;
      if (!c.FaceDown() || top) tries.push_back(id);
    }
    tries.push_back(-1);  // the empty-stock click
    // Every pile's place, where a drop aims: a tableau pile's top card (one step before its
    // first place when empty), a reserve or foundation pile's first place.
    places_.clear();
    const engine::cGames& g = ctx_.oGames;
    for (int cell : {engine::kHome, engine::kRes, engine::kGoal})
      for (int p = 0; p < std::min<int>(g.Piles(cell), 26); ++p) {
        const int pos = cell == engine::kHome ? a.GetTop(cell, p) : 0;
        const engine::cGames::Cord at = g.GetCord(cell, p, pos);
        places_.push_back({at.X, at.Y});
      }
    rng_.Shuffle(tries);
    for (int id : tries) {
      if (id < 0) {
        if (engine::mPlay::StockClick(ctx_) && Changed(before)) return Result(before);
        continue;
      }
      if (ctx_.Cards[id].Cell == engine::kStock &&
          a.GetTop(engine::kStock, 0) != ctx_.Cards[id].Pos)
        continue;
      if (TryCard(id, before)) return Result(before);
      if (!failure.empty()) return Outcome::Nothing;
    }
    return Outcome::Nothing;
  }

  // Set when a refused try changed something.
  std::string failure;

 private:
  struct Mark {
    const engine::cTrans* log;
    std::int32_t count;
    std::uint64_t game;
  };
  Mark Now() const { return {ctx_.oTrans.get(), ctx_.oTrans->TransCount(), ctx_.GameCounter}; }
  bool Changed(const Mark& m) const {
    return ctx_.GameCounter != m.game || ctx_.oTrans.get() != m.log ||
           ctx_.oTrans->TransCount() != m.count;
  }
  Outcome Result(const Mark& m) const {
    return ctx_.GameCounter != m.game ? Outcome::GameOver : Outcome::Moved;
  }

  bool TryCard(int id, const Mark& before) {
    using engine::mPlay::PressResult;
    // The whole table is compared on a seeded sample of the tries; the held card's own place
    // and the move log on every one.
    const bool full = check_ && rng_.Below(8) == 0;
    std::vector<double> still;
    if (full) still = MarkAll(ctx_);
    const double left0 = ctx_.Cards[id].Left, top0 = ctx_.Cards[id].Top;
    const double gx = 100 + rng_.Below(800), gy = 100 + rng_.Below(1200);
    PressResult r = engine::mPlay::CardMouseDown(ctx_, id, gx, gy);
    if (r == PressResult::StockAction) return Changed(before);
    if (r != PressResult::Picked) {
      if (full && MarkAll(ctx_) != still)
        failure = "a refused press on card " + std::to_string(id) + " changed the table";
      return false;
    }
    // GameType 6 re-orders reserve pile 0 at the pull; a refused drop must give it back.
    std::vector<Place>& targets = targets_;
    targets = places_;
    rng_.Shuffle(targets);
    bool first = true;
    for (const Place& t : targets) {
      if (!first && engine::mPlay::CardMouseDown(ctx_, id, gx, gy) != PressResult::Picked) {
        failure = "card " + std::to_string(id) + " could not be picked again after a refused drop";
        return false;
      }
      first = false;
      engine::mPlay::CardMouseMove(ctx_, id, gx + t.left - engine::mFunc::CardLeft(ctx_, id),
                                   gy + t.top - engine::mFunc::CardTop(ctx_, id));
      if (engine::mPlay::CardMouseUp(ctx_, id)) return true;
      if (Changed(before)) return true;
      const bool moved =
          ctx_.Cards[id].Left != left0 || ctx_.Cards[id].Top != top0 || ctx_.Drag.Dragging;
      if ((check_ && moved) || (full && MarkAll(ctx_) != still)) {
        failure = "a refused drop of card " + std::to_string(id) + " changed the table";
        return false;
      }
    }
    return false;
  }

  struct Place {
    int left, top;
  };
  std::vector<Place> places_;
  std::vector<Place> targets_;  // kept, not made anew for each try
  std::vector<int> tries_;
  engine::EngineContext& ctx_;
  PlayerRng rng_;
  bool check_;
};

}  // namespace playtest

namespace playtest {

// One game played from its deal to a win, to no possible move or to the cap, with every check:
// the invariants after each action, a refused try changing nothing, and at the end (inside the
// won dialog for a win) UndoAll giving back the deal's slots and faces and RedoAll the end.
struct PlayoutReport {
  int actions = 0;
  bool won = false;
  bool dealtAnew = false;
  std::string failure;  // empty: every check held
};

struct PlayoutOptions {
  int cap = 500;
  bool checks = true;  // off for the benchmark: play only
  bool mayDealAnew = true;
};

inline PlayoutReport PlayOut(engine::EngineContext& ctx, PlayView& view, const QString& name,
                             std::int64_t number, std::uint64_t seed,
                             const PlayoutOptions& opt = {}) {
  PlayoutReport rep;
  const int wonBefore = view.wonDialogs;
  PlayerRng rng(seed ^ 0x5bd1e995u);
  core::oData->SetAutoplay(static_cast<std::int16_t>(rng.Below(3) == 0 ? 0 : 1));
  const bool dealAnew = opt.mayDealAnew && rng.Below(2) == 0;
  auto where = [&](int step) {
    std::ostringstream os;
    os << "game \"" << name.toStdString() << "\" number " << number << " seed " << seed << " step "
       << step << ": ";
    return os.str();
  };
  // Undo and redo all without the win test, which would open the dialog again.
  TableMark dealMark;
  auto undoRedo = [&](const TableMark& end, int step) {
    core::oData->SetGameRunning(false);
    ctx.oTrans->UndoAll();
    const bool deal = MarkTable(ctx) == dealMark;
    ctx.oTrans->RedoAll();
    const bool back = MarkTable(ctx) == end;
    core::oData->SetGameRunning(true);
    if (!deal && rep.failure.empty())
      rep.failure = where(step) + "UndoAll did not give back the deal";
    if (!back && rep.failure.empty())
      rep.failure = where(step) + "RedoAll did not give back the end";
  };

  if (!engine::mGen::StartGame(ctx, name, core::GameNumber(number))) {
    rep.failure = where(0) + "the game did not start";
    return rep;
  }
  // The deal's own first pass can play every card home: the game is won and over before the
  // player moves, and the table it leaves is no longer a game's.
  if (!ctx.GameRunning()) {
    rep.won = view.wonDialogs > wonBefore;
    if (!rep.won) rep.failure = where(0) + "the game ended during its deal without a win";
    return rep;
  }
  if (opt.checks) {
    const TableMark started = MarkTable(ctx);
    core::oData->SetGameRunning(false);
    ctx.oTrans->UndoAll();
    dealMark = MarkTable(ctx);
    ctx.oTrans->RedoAll();
    core::oData->SetGameRunning(true);
    if (MarkTable(ctx) != started) rep.failure = where(0) + "RedoAll of the first pass differs";
    if (const std::string e = CheckTable(ctx, &view); !e.empty()) rep.failure = where(0) + e;
  }

  int step = 0;
  TableMark freshDeal;
  // The won table, checked before the win ends the game and clears it.
  ctx.Hooks.CheckWin = [&] {
    if (opt.checks && ctx.GameRunning() &&
        ctx.oArray.TotalGoalCards() == ctx.oGames.TotalCards())
      undoRedo(MarkTable(ctx), step);
    engine::mGen::CheckWin(ctx);
  };
  view.onWon = [&] {
    rep.won = true;
    if (!dealAnew) return;
    engine::mGen::StartGame(ctx, name, core::GameNumber(number + 7));
    rep.dealtAnew = true;
    freshDeal = MarkTable(ctx);
  };
  RandomPlayer player(ctx, seed, opt.checks);
  for (step = 1; step <= opt.cap && rep.failure.empty(); ++step) {
    const RandomPlayer::Outcome o = player.Step();
    if (!player.failure.empty()) {
      rep.failure = where(step) + player.failure;
      break;
    }
    if (o == RandomPlayer::Outcome::Nothing) break;
    ++rep.actions;
    if (opt.checks && ctx.GameRunning()) {
      if (const std::string e = CheckTable(ctx, &view); !e.empty()) rep.failure = where(step) + e;
    }
    if (o == RandomPlayer::Outcome::GameOver) break;
  }
  view.onWon = nullptr;
  ctx.Hooks.CheckWin = nullptr;
  if (!opt.checks || !rep.failure.empty()) return rep;
  if (rep.dealtAnew && MarkTable(ctx) != freshDeal)
    rep.failure = where(step) + "the old cascade touched the game dealt from the won dialog";
  else if (!rep.won && ctx.GameRunning())
    undoRedo(MarkTable(ctx), step);
  return rep;
}

}  // namespace playtest
