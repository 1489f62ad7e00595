// The card store: initial state, KezCard's operations with their redraw economy, the reads by
// PicID, and the place-holder store.
#include <gtest/gtest.h>

#include <QPixmap>
#include <limits>
#include <string>

#include "engine/cardreads.h"
#include "engine/context.h"
#include "tests/engine/fakeview.h"
#include "tests/engine/tablecheck.h"

namespace {

// Gives a 71×96 picture filled with one colour. It is not null, so DeckPic and MainPic treat it as
// a real change, unlike the default QPixmap() used in the "none" steps.
QPixmap Solid(QColor c) {
  QPixmap p(71, 96);
  p.fill(c);
  return p;
}

// The members are built in declaration order: view first, so ctx can take its address, then cards
// as a reference into ctx.Cards. Each test gets its own fresh pair.
class CardStoreTest : public ::testing::Test {
 protected:
  FakeView view;
  engine::EngineContext ctx{&view};
  engine::CardStore& cards = ctx.Cards;
};

TEST_F(CardStoreTest, CardsStartFaceDownOffTheTableWithNothing) {
  // A fresh table holds no card and shows none, for every PicID the store has.
  const std::string fault = enginetest::TableFault(ctx);
  EXPECT_TRUE(fault.empty()) << fault;
  for (int id = 0; id < engine::kMaxCards; ++id) {
    const engine::CardState& c = cards[id];
    EXPECT_EQ(engine::mFunc::CardCell(ctx, id), engine::kOffTable) << id;
    EXPECT_FALSE(c.OnTable()) << id;
    EXPECT_FALSE(c.Visible) << id;
    EXPECT_TRUE(c.FaceDown()) << id;
    EXPECT_FALSE(c.Selected) << id;
    EXPECT_TRUE(c.Back.isNull() && c.Face.isNull()) << id;
  }
}

// The steps share card 5 and run in order, and view.Clear() before each one makes redraws count
// only that step. So each "again" row shows that setting an unchanged value costs no redraw.
// FakeView counts only picture changes as redraws, so SetLoc, Move and Raise count zero here
// whatever else they report.
TEST_F(CardStoreTest, OneRedrawPerRealChange) {
  struct Step {
    const char* what;
    std::function<void()> run;
    int redraws;
  };
  const std::vector<Step> steps = {
      {"SetValue", [&] { cards.SetValue(5, 2, 11, 6); }, 1},
      {"SetLoc", [&] { cards.SetLoc(5, 0, 3, 4); }, 0},
      {"DeckPic none", [&] { cards.DeckPic(5, QPixmap()); }, 0},
      {"DeckPic", [&] { cards.DeckPic(5, Solid(Qt::blue)); }, 1},
      {"MainPic none", [&] { cards.MainPic(5, QPixmap()); }, 0},
      {"MainPic", [&] { cards.MainPic(5, Solid(Qt::white)); }, 1},
      {"FaceMode 0", [&] { cards.SetFaceMode(5, 0); }, 1},
      {"FaceMode 0 again", [&] { cards.SetFaceMode(5, 0); }, 0},
      {"FaceMode 2", [&] { cards.SetFaceMode(5, 2); }, 1},
      {"Selected", [&] { cards.SetSelected(5, true); }, 1},
      {"Selected again", [&] { cards.SetSelected(5, true); }, 0},
      {"Refreshcard", [&] { cards.Refreshcard(5); }, 1},
      {"Move", [&] { cards.Move(5, 15, 30); }, 0},
      {"Raise", [&] { cards.Raise(5); }, 0},
  };
  for (const Step& s : steps) {
    view.Clear();
    s.run();
    EXPECT_EQ(view.redraws, s.redraws) << s.what;
  }
  // These reads check the end state. SetLoc's cell, pile and pos survive the later Move, the last
  // SetFaceMode (2) wins, and the back picture from DeckPic is kept.
  const engine::CardState& c = cards[5];
  EXPECT_EQ(c.Suit, 2);
  EXPECT_EQ(c.Num, 11);
  EXPECT_EQ(c.Suitpile, 6);
  EXPECT_EQ(c.Cell, 0);
  EXPECT_EQ(c.Pile, 3);
  EXPECT_EQ(c.Pos, 4);
  EXPECT_EQ(c.FaceMode, 2);
  EXPECT_FALSE(c.Back.isNull());
}

TEST_F(CardStoreTest, ReadsByPicID) {
  cards.SetValue(9, 3, 12, 7);
  cards.SetLoc(9, 4, 2, 1);
  cards.SetFaceMode(9, 0);
  EXPECT_EQ(engine::mFunc::CardCell(ctx, 9), 4);
  EXPECT_EQ(engine::mFunc::CardPile(ctx, 9), 2);
  EXPECT_EQ(engine::mFunc::CardPos(ctx, 9), 1);
  EXPECT_EQ(engine::mFunc::CardNum(ctx, 9), 12);
  EXPECT_EQ(engine::mFunc::CardSuit(ctx, 9), 3);
  EXPECT_EQ(engine::mFunc::CardSuitpile(ctx, 9), 7);
  EXPECT_EQ(engine::mFunc::CardFaceMode(ctx, 9), 0);
  // The color rows map suits 0 and 2 to 1, and 1 and 3 to 2. Suit 9, outside 0 to 3, also reads as
  // 2.
  for (const auto& [suit, color] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 1}, {3, 2}, {9, 2}}) {
    cards.SetValue(9, static_cast<std::int16_t>(suit), 0, 0);
    EXPECT_EQ(engine::mFunc::CardColor(ctx, 9), color) << "suit " << suit;
  }
}

TEST_F(CardStoreTest, LeftAndTopReadAsWholeTwipsHalvesToEven) {
  const struct {
    double in;
    std::int32_t out;
  } rows[] = {{532.5, 532}, {533.5, 534}, {-0.5, 0}, {1e12, std::numeric_limits<std::int32_t>::max()},
              {-1e12, std::numeric_limits<std::int32_t>::min()}, {70000.4, 70000}};
  for (const auto& r : rows) {
    // Move gets the same value for both coordinates, so one row checks both CardLeft and CardTop.
    cards.Move(3, r.in, r.in);
    EXPECT_EQ(engine::mFunc::CardLeft(ctx, 3), r.out) << r.in;
    EXPECT_EQ(engine::mFunc::CardTop(ctx, 3), r.out) << r.in;
  }
}

// ClearValueAndSlot resets the value (Num 0) and takes the card off the table. It leaves FaceMode
// and the back picture as they were.
TEST_F(CardStoreTest, ClearingKeepsFaceAndPictures) {
  cards.SetValue(2, 1, 5, 3);
  cards.SetLoc(2, 0, 1, 0);
  cards.SetFaceMode(2, 0);
  cards.DeckPic(2, Solid(Qt::red));
  cards.ClearValueAndSlot(2);
  EXPECT_EQ(cards[2].Num, 0);
  EXPECT_FALSE(cards[2].OnTable());
  EXPECT_EQ(cards[2].FaceMode, 0);
  EXPECT_FALSE(cards[2].Back.isNull());
}

// A card raised later gets a higher Stacking than one raised before it, and the view is told once
// per Raise in call order.
TEST_F(CardStoreTest, RaiseStacksInOrderAndTellsTheView) {
  cards.Raise(4);
  cards.Raise(1);
  EXPECT_GT(cards[1].Stacking, cards[4].Stacking);
  EXPECT_EQ(view.calls, (QStringList{"raise 4", "raise 1"}));
}

// Holder (3, 7) starts at Mode 0, and a null picture reports no change. In the expected log the
// picture reports 1, the move 2 and the first SetVisible 4. The second SetVisible(true) adds
// nothing, and SetMode reports 1.
TEST_F(CardStoreTest, PlaceHolders) {
  engine::HolderStore& h = ctx.Holders;
  EXPECT_EQ(h.Holder(3, 7).Mode, 0);
  h.Pic(3, 7, QPixmap());
  EXPECT_EQ(view.holderChanges, 0);
  h.Pic(3, 7, Solid(Qt::green));
  h.Move(3, 7, 150, 300);
  h.SetVisible(3, 7, true);
  h.SetVisible(3, 7, true);
  h.SetMode(3, 7, 2);
  EXPECT_EQ(view.calls, (QStringList{"holder 3 7 1", "holder 3 7 2", "holder 3 7 4", "holder 3 7 1"}));
  EXPECT_EQ(h.Holder(3, 7).Mode, 2);
  EXPECT_EQ(h.Holder(3, 7).Left, 150);
}

using CardStoreDeathTest = CardStoreTest;

// The "threadsafe" style runs each death statement in a newly started child process. Each
// out-of-range argument must abort with a message containing the quoted word: PicID 104 and -1,
// index 8 of cell 3, index 1 of cell 1, and cell 5.
TEST_F(CardStoreDeathTest, OutOfRangeStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(cards.SetFaceMode(104, 0), "PicID");
  EXPECT_DEATH(cards[-1], "PicID");
  EXPECT_DEATH(ctx.Holders.Holder(3, 8), "index");
  EXPECT_DEATH(ctx.Holders.Holder(1, 1), "index");
  EXPECT_DEATH(ctx.Holders.Holder(5, 0), "cell");
}

}  // namespace
