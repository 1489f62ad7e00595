// The move log: undo and redo singly, by group and all at once, faces restored, the history
// list, and loops that stop once their game is gone.
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "tests/engine/enginefixture.h"

namespace {

// The table as far as undo must restore it: model, model, faces, twips, visibility.
struct Snapshot {
  // One top per (cell, pile) pair, in the order Take walks them: 5 cells of 26 piles each.
  std::vector<int> tops;
  std::vector<int> model;  // at or below the tops only: above them is stale by design
  // One tuple per card: Cell, Pile, Pos, FaceMode, Left, Top, Visible.
  std::vector<std::tuple<int, int, int, int, double, double, bool>> cards;
  bool operator==(const Snapshot&) const = default;
};

// Take walks a fixed 5×26 grid and copies slots only up to each top. Stale entries above a top
// therefore never make two snapshots differ. Cards are read only up to TotalCards().
Snapshot Take(const engine::EngineContext& ctx) {
  Snapshot s;
  for (int c = 0; c < 5; ++c)
    for (int p = 0; p < 26; ++p) {
      const int top = ctx.oArray.GetTop(c, p);
      s.tops.push_back(top);
      for (int pos = 0; pos <= top; ++pos) s.model.push_back(ctx.oArray.GetPicID(c, p, pos));
    }
  for (int id = 0; id < ctx.oArray.TotalCards(); ++id) {
    const engine::CardState& k = ctx.Cards[id];
    s.cards.emplace_back(k.Cell, k.Pile, k.Pos, k.FaceMode, k.Left, k.Top, k.Visible);
  }
  return s;
}

// The PlaySound hook collects every sound name, so tests can check which undo or redo made a
// noise.
class TransTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ctx->Hooks.PlaySound = [this](const QString& s) { sounds << s; };
  }
  // Seven face-up piles of three cards.
  void Piles() {
    // Uses 21 cards: ids 0 to 20 in order, three to a pile, all face up.
    for (int p = 0; p < 7; ++p) Deal(0, p, 3, 3);
  }
  // The top card of pile `from` onto pile `to`.
  void Move(int from, int to, std::int32_t mode = 0) {
    // Puts the card one slot above the destination's current top. It defaults to mode 0, a
    // recorded move.
    arr().MoveCard(arr().GetTopPicID(0, from), 0, to, arr().GetTop(0, to) + 1, mode);
  }
  QStringList sounds;
};

// The four single moves make records 1 to 4 and the group makes records 5 to 7. Records 5 and 6
// carry Multi 1 and the group's last record, 7, carries Multi 0.
TEST_F(TransTest, GroupUndoesAtSpeedOneAfterItsLastMoveAndRedoesAfterItsFirst) {
  Piles();
  for (int i = 0; i < 4; ++i) Move(i, i + 1);
  trans().StartMulti();
  Move(0, 6);
  Move(1, 6);
  Move(2, 6);
  trans().EndMulti();
  ASSERT_EQ(trans().GetTransID(), 7);
  EXPECT_EQ(trans().Record(5).Multi, 1);
  EXPECT_EQ(trans().Record(6).Multi, 1);
  EXPECT_EQ(trans().Record(7).Multi, 0);
  const Snapshot before = Take(*ctx);

  view->Clear();
  int speed = 5;
  // Undo at speed 5 takes back the whole group, down to ID 4. Only the first record undone (7) is
  // animated at 5, giving five frames plus the final place, 6 repaints. Speed is then written back
  // as 1, so records 6 and 5 take 2 repaints each. The "Undo" sound plays once for the group.
  EXPECT_TRUE(trans().Undo(speed));
  EXPECT_EQ(trans().GetTransID(), 4);
  EXPECT_EQ(speed, 1);
  EXPECT_EQ(view->repaints, 6 + 2 + 2);  // record 7 in five frames, 6 and 5 in one each
  EXPECT_EQ(sounds, QStringList{QStringLiteral("Undo")});

  view->Clear();
  sounds.clear();
  int fresh = 5;
  // Redo works from the group's first record. Record 5 gets the 5 frames plus its place, then 6
  // and 7 run at speed 1, giving the same 6 + 2 + 2.
  EXPECT_TRUE(trans().Redo(fresh));
  EXPECT_EQ(trans().GetTransID(), 7);
  EXPECT_EQ(view->repaints, 6 + 2 + 2);
  EXPECT_EQ(sounds, QStringList{QStringLiteral("Redo")});
  EXPECT_EQ(Take(*ctx), before);

  // The same variable again: it holds 1 now, so the whole group jumps, silently.
  trans().Undo(speed);
  view->Clear();
  sounds.clear();
  EXPECT_TRUE(trans().Redo(speed));
  EXPECT_EQ(view->repaints, 2 + 2 + 2);
  EXPECT_TRUE(sounds.isEmpty());
}

// A group holding one move undoes like a single move, one ID at a time. Speed 3 is not rewritten
// and plays no sound. Undo at ID 0 returns false, and Redo then steps up one record.
TEST_F(TransTest, SpeedThreeOrLessIsSilentAndAGroupOfOneIsASingleMove) {
  Piles();
  trans().StartMulti();
  Move(0, 1);
  trans().EndMulti();
  Move(2, 3);
  int speed = 3;
  EXPECT_TRUE(trans().Undo(speed));
  EXPECT_EQ(trans().GetTransID(), 1);
  EXPECT_TRUE(trans().Undo(speed));
  EXPECT_EQ(trans().GetTransID(), 0);
  EXPECT_EQ(speed, 3);
  EXPECT_TRUE(sounds.isEmpty());
  EXPECT_FALSE(trans().Undo(speed));
  EXPECT_TRUE(trans().Redo(speed));
  EXPECT_EQ(trans().GetTransID(), 1);
}

// On an empty log, Undo and Redo return false, and UndoAll and RedoAll change nothing and repaint
// nothing.
TEST_F(TransTest, NothingToUndoOrRedoChangesNothing) {
  Piles();
  const Snapshot s = Take(*ctx);
  EXPECT_FALSE(trans().UndoPossible());
  EXPECT_FALSE(trans().Undo());
  EXPECT_FALSE(trans().Redo());
  trans().UndoAll();
  trans().RedoAll();
  EXPECT_EQ(Take(*ctx), s);
  EXPECT_EQ(view->repaints, 0);
}

// After two undos the log stands at ID 1 with three records. The new move becomes record 2 and
// TransCount drops to 2, which discards the old record 3.
TEST_F(TransTest, ANewMoveAfterUndosEndsTheRedoTail) {
  Piles();
  Move(0, 1);
  Move(2, 3);
  Move(4, 5);
  trans().Undo();
  trans().Undo();
  EXPECT_TRUE(trans().RedoPossible());
  Move(6, 0);
  EXPECT_EQ(trans().GetTransID(), 2);
  EXPECT_EQ(trans().TransCount(), 2);
  EXPECT_FALSE(trans().RedoPossible());
  EXPECT_FALSE(trans().Redo());
  EXPECT_EQ(trans().Record(2).PicID, arr().GetTopPicID(0, 0));
}

// The stock gets three face-down cards, and tableau pile 0 gets pile[0] face down with pile[1]
// face up. Stock[2] goes to the waste, stock[1] to the tableau, and stock[2] back to the stock
// with mode 2 and a final face argument of 1. The last move uncovers pile[0] and returns 3, a
// turn-up record.
TEST_F(TransTest, FacesComeBackForStockAndTurnUpRecords) {
  const auto stock = Deal(1, 0, 3, 0);
  const auto pile = Deal(0, 0, 2, 1);
  arr().AddtoWaste(stock[2]);  // mode 1
  arr().MoveCard(stock[1], 0, 1, 0, 1);  // mode 1 onto the tableau
  arr().MoveCard(stock[2], 1, 0, arr().GetTop(1, 0) + 1, 2, 0, 0, 1);  // mode 2, face down
  const int turn = arr().MoveCard(pile[1], 0, 2, 0);  // turns pile[0] up
  EXPECT_EQ(turn, 3);
  const Snapshot end = Take(*ctx);

  // Undoing the turn-up record puts pile[1] back and turns pile[0] face down again (FaceMode 1).
  trans().Undo();
  EXPECT_EQ(card(pile[0]).FaceMode, 1);
  EXPECT_EQ(card(pile[1]).Pile, 0);
  // Undoing the mode-2 record puts stock[2] back on the waste (cell 2) face up.
  trans().Undo();
  EXPECT_EQ(card(stock[2]).FaceMode, 0);
  EXPECT_EQ(card(stock[2]).Cell, 2);
  // Two more undos reach the dealt state, where both stock cards lie face down in the stock. The
  // single Redo then turns stock[2] face up onto the waste again.
  trans().Undo();
  trans().Undo();
  EXPECT_EQ(card(stock[2]).FaceMode, 1);
  EXPECT_EQ(card(stock[2]).Cell, 1);
  EXPECT_EQ(card(stock[1]).FaceMode, 1);
  trans().Redo();
  EXPECT_EQ(card(stock[2]).FaceMode, 0);
  trans().RedoAll();
  EXPECT_EQ(Take(*ctx), end);
  ExpectConsistent();
}

// 200 moves of modes 0 to 3 with groups; every step keeps the model whole, UndoAll gives the
// deal back exactly and RedoAll the end.
TEST_F(TransTest, RoundTripRestoresTheDealAndTheEnd) {
  // Piles 0 to 6 get 1 to 7 cards with the top one up, 28 cards in all. The other 24 go face down
  // to the stock, so all 52 are placed.
  for (int p = 0; p < 7; ++p) Deal(0, p, p + 1, 1);
  Deal(1, 0, 52 - 28, 0);
  const Snapshot dealt = Take(*ctx);
  std::mt19937 rng(12345);
  // The fixed seed 12345 makes the same sequence of 200 moves on every run.
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int made = 0;
  while (made < 200) {
    // About one round in five becomes a group of 1 to 3 moves.
    const bool group = pick(5) == 0;
    if (group) trans().StartMulti();
    const int steps = group ? 1 + pick(3) : 1;
    for (int s = 0; s < steps && made < 200; ++s) {
      const int kind = pick(4);
      const int speed = pick(3);
      // Kind 0 turns the stock top to the waste, and kind 1 returns the waste top face down to the
      // stock with mode 2. Any other kind, or kind 0 or 1 on an empty pile, falls through to a
      // tableau move.
      if (kind == 0 && arr().GetTop(1, 0) >= 0) {
        arr().AddtoWaste(arr().GetTopPicID(1, 0));
      } else if (kind == 1 && arr().GetTop(2, 0) >= 0) {
        arr().MoveCard(arr().GetTopPicID(2, 0), 1, 0, arr().GetTop(1, 0) + 1, 2, speed, 0, 1);
      } else {
        const int from = pick(7);
        const int to = pick(7);
        const int top = arr().GetTop(0, from);
        // A skipped attempt does not count toward the 200, so the loop simply tries again.
        if (from == to || top < 0) continue;
        int pos = top;
        while (pos > 0 && card(arr().GetPicID(0, from, pos - 1)).FaceMode == 0 && pick(2)) --pos;
        // A face-down top card cannot start a run, so such a pile is skipped.
        if (card(arr().GetPicID(0, from, pos)).FaceMode != 0) continue;
        arr().MoveCard(arr().GetPicID(0, from, pos), 0, to, arr().GetTop(0, to) + 1, 0, speed, top - pos);
      }
      ++made;
      ExpectConsistent();
    }
    if (group) trans().EndMulti();
  }
  ASSERT_EQ(trans().GetTransID(), 200);
  bool sawTurnUp = false;
  // At least one record among the 200 must be a turn-up (tMod 3), so that restoring faces is
  // really exercised.
  for (int k = 1; k <= 200; ++k) sawTurnUp = sawTurnUp || trans().Record(k).tMod == 3;
  EXPECT_TRUE(sawTurnUp);
  const Snapshot end = Take(*ctx);

  int speed = 2;
  trans().UndoAll(speed);
  EXPECT_EQ(trans().GetTransID(), 0);
  EXPECT_EQ(Take(*ctx), dealt);
  ExpectConsistent();
  trans().RedoAll(speed);
  EXPECT_EQ(trans().GetTransID(), 200);
  EXPECT_EQ(Take(*ctx), end);
  ExpectConsistent();

  // Singly, down and up again.
  while (trans().Undo()) ExpectConsistent();
  EXPECT_EQ(Take(*ctx), dealt);
  while (trans().Redo()) ExpectConsistent();
  EXPECT_EQ(Take(*ctx), end);
}

// Card a alternates between pile 1 (on top of its one card) and pile 0. There are 40000 records,
// with the call log off so it does not grow. An even count ends with a on pile 0, where UndoAll
// also returns it.
TEST_F(TransTest, TheLogHasNoLimit) {
  const int a = Deal(0, 0, 1)[0];
  Deal(0, 1, 1);
  view->keepLog = false;
  for (int i = 0; i < 40000; ++i) arr().MoveCard(a, 0, i % 2 == 0 ? 1 : 0, i % 2 == 0 ? 1 : 0);
  EXPECT_EQ(trans().GetTransID(), 40000);
  trans().UndoAll();
  EXPECT_EQ(trans().GetTransID(), 0);
  EXPECT_EQ(card(a).Pile, 0);
  trans().RedoAll();
  EXPECT_EQ(trans().GetTransID(), 40000);
  EXPECT_EQ(trans().TransCount(), 40000);
}

// Keeps every row CreateLV hands over, in order.
struct Collected : engine::HistoryList {
  std::vector<engine::HistoryRow> rows;
  void AddRow(const engine::HistoryRow& r) override { rows.push_back(r); }
};

// The first record moves the sixth card of tableau pile 3 onto foundation 0 as its third card. The
// labels show this one-based: "Pile 4, Card 6" and "Pile 1, Card 3". After the undo, row 1 (record
// 2) is the current move, bold dark red. Row 2 (record 3) is undone, in olive and not bold.
TEST_F(TransTest, HistoryListNamesTheSlotsAndMarksTheCurrentAndUndoneMoves) {
  Deal(3, 0, 2, 2);
  Deal(0, 3, 6, 6);
  arr().MoveCard(arr().GetTopPicID(0, 3), 3, 0, 2);
  Move(3, 1);
  Move(3, 2);
  trans().Undo();
  Collected lv;
  trans().CreateLV(lv);
  ASSERT_EQ(lv.rows.size(), 3u);
  const engine::HistoryRow& first = lv.rows[0];
  EXPECT_EQ(first.Number, "1");
  EXPECT_EQ(first.Image, 1);
  EXPECT_EQ(first.Source, "Tableau (Pile 4, Card 6)");
  EXPECT_EQ(first.Destination, "Foundation (Pile 1, Card 3)");
  EXPECT_EQ(first.Cards, "1");
  EXPECT_FALSE(first.Color.isValid());
  EXPECT_FALSE(first.Bold);
  EXPECT_EQ(lv.rows[1].Color, QColor(128, 0, 0));
  EXPECT_TRUE(lv.rows[1].Bold);
  EXPECT_EQ(lv.rows[2].Color, QColor(128, 128, 0));
  EXPECT_FALSE(lv.rows[2].Bold);
  const QStringList names{"Tableau", "Stock", "Waste", "Foundation", "Reserve", "", ""};
  // Cells 0 to 4 have names. Cell 5 and -1 both give an empty text.
  for (int i = 0; i < names.size(); ++i) EXPECT_EQ(engine::cTrans::ConvertCell(i == 6 ? -1 : i), names[i]);
}

// The won dialog can start a new game from the win test inside a move: the loop that made the
// move stops, and nothing of it touches the new game.
class ReentryTest : public TransTest {
 protected:
  // On the onCall-th win test this hook builds a whole new game: it bumps the counter, makes a new
  // log, inits the model from number 2, clears 52 cards and deals 10 to the stock. GameRunning
  // reads false during that deal, so the deal's own moves do no win test and do not re-enter this
  // hook.
  void NewGameOnWinTest(int onCall) {
    ctx->Hooks.GameRunning = [this] { return !dealing; };
    ctx->Hooks.CheckWin = [this, onCall] {
      if (++winTests != onCall) return;
      ctx->BumpGameCounter();
      ctx->NewTrans();
      ctx->oArray.Init(core::GameNumber(2));
      for (int id = 0; id < 52; ++id) ctx->Cards.ClearValueAndSlot(id);
      next = 0;
      dealing = true;
      Deal(1, 0, 10, 0);
      dealing = false;
      newGame = Take(*ctx);
    };
  }
  int winTests = 0;
  bool dealing = false;
  Snapshot newGame;
};

TEST_F(ReentryTest, ANewGameInsideRedoAllStopsIt) {
  Piles();
  for (int i = 0; i < 6; ++i) Move(i, i + 1);
  trans().UndoAll();
  // The weak pointer shows whether the log being redone outlives the call once the new game has
  // replaced ctx->oTrans.
  const std::weak_ptr<engine::cTrans> old = ctx->oTrans;
  NewGameOnWinTest(3);
  old.lock()->RedoAll();  // the caller holds no reference of its own
  // The new game starts on the third win test, so RedoAll stops there. Its remaining records must
  // not reach the new table or the new log.
  EXPECT_EQ(winTests, 3);
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(Take(*ctx), newGame);
  EXPECT_EQ(trans().GetTransID(), 0);
  ExpectConsistent();
}

TEST_F(ReentryTest, ANewGameInsideUndoAllStopsIt) {
  Piles();
  trans().StartMulti();
  for (int i = 0; i < 6; ++i) Move(i, i + 1);
  trans().EndMulti();
  // winTests is still 0 here, so the new game starts on the second win test of UndoAll.
  NewGameOnWinTest(winTests + 2);
  ctx->oTrans->UndoAll();
  EXPECT_EQ(Take(*ctx), newGame);
}

TEST_F(ReentryTest, ANewGameInsideStock3WasteStopsIt) {
  Deal(1, 0, 5, 0);
  NewGameOnWinTest(1);
  arr().Stock3Waste();
  EXPECT_EQ(winTests, 1);
  EXPECT_EQ(Take(*ctx), newGame);
  // The stock top of 9 is the new game's 10 cards untouched: Stock3Waste turned nothing after the
  // first win test.
  EXPECT_EQ(arr().GetTop(1, 0), 9);
}

// Saving a record for card 7, which no Deal has placed, and reading record 1 of an empty log must
// both abort.
TEST_F(TransTest, ARecordedMoveFromOffTheTableStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(trans().SaveTrans(7, 0, 0, 0, 0, 0), "lies on no pile");
  EXPECT_DEATH(trans().Record(1), "record");
}

}  // namespace
