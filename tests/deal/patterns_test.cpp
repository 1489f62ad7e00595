// The tableau patterns: heights and faces of every pile for each HomeType on small definitions,
// and the Kings step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/dealpatterns.h"
#include "tests/deal/dealfixture.h"

namespace {

using dealtest::Definition;
using dealtest::Table;
using engine::GameDefinition;

// Builds a string of n copies of c. The faces strings below use it to spell runs of face-down
// ('d') and face-up ('u') cards.
std::string Rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// One pattern to deal and check. The heights are tableau piles 0, 1, and so on. Each faces string
// lists a pile's cards from bottom to top. stockLeft is the count still on stock pile 0 after the
// deal.
struct PatternCase {
  const char* name;
  GameDefinition def;
  std::vector<int> heights;
  std::vector<std::string> faces;  // empty: not checked
  int stockLeft;
};

// Takes the definition by value, lets f edit that copy and returns it, so a case can tweak one
// field of a Definition inside a single braced initializer.
GameDefinition With(GameDefinition d, const std::function<void(GameDefinition&)>& f) {
  f(d);
  return d;
}

// Each case's heights plus stockLeft add up to the cards the definition holds. Most definitions
// here hold 52, so stockLeft is 52 minus the heights' sum.
std::vector<PatternCase> Cases() {
  std::vector<PatternCase> v;
  // 13 piles of 4 take all 52 cards. CardsOpen 13 equals one row, so only the last row dealt, the
  // top card of each pile, lies face up.
  v.push_back({"0 rows, last row open", With(Definition(0, 13, 52), [](auto& d) { d.CardsOpen = 13; }),
               std::vector<int>(13, 4), std::vector<std::string>(13, "dddu"), 0});
  v.push_back({"0 rows all open", Definition(0, 7, 28), std::vector<int>(7, 4),
               std::vector<std::string>(7, "uuuu"), 24});
  // 10 cards in rows over 4 piles give 3, 3, 2, 2. The last 3 cards dealt are pile 3's second card
  // and the third cards of piles 0 and 1. So pile 2 stays fully face down.
  v.push_back({"0 rows, open cards cross a row", With(Definition(0, 4, 10), [](auto& d) { d.CardsOpen = 3; }),
               {3, 3, 2, 2}, {"ddu", "ddu", "dd", "du"}, 42});
  {
    std::vector<std::string> f;
    for (int k = 0; k < 7; ++k) f.push_back(Rep('d', k) + "u");
    // Heights 1 to 7 use 28 cards, leaving 24. CardsOpen 7 leaves just the top card of each pile
    // face up.
    v.push_back({"1 descending triangle, closed", With(Definition(1, 7, 0), [](auto& d) { d.CardsOpen = 7; }),
                 {1, 2, 3, 4, 5, 6, 7}, f, 24});
  }
  v.push_back({"1 descending triangle, open", Definition(1, 7, 0), {1, 2, 3, 4, 5, 6, 7},
               {"u", "uu", "uuu", "uuuu", "uuuuu", "uuuuuu", "uuuuuuu"}, 24});
  {
    // 10 reserve cards leave 42 on the stock: sweeps 0 to 6 complete, 7 and 8 find it empty.
    GameDefinition d = With(Definition(1, 9, 0), [](auto& d) {
      // 9 piles would need 45 cards. Sweep k deals one card to each pile from k to 8, so sweeps 0
      // to 6 use 9+8+7+6+5+4+3 = 42, exactly what is left.
      d.CardsOpen = 1;
      d.Cells[engine::kRes].Piles = 2;
      d.Cells[engine::kRes].Cards = 10;
    });
    std::vector<std::string> f;
    for (int k = 0; k < 7; ++k) f.push_back(Rep('d', k) + "u");
    f.push_back("ddddddu");
    f.push_back("ddddddu");
    v.push_back({"1 triangle on a short stock", d, {1, 2, 3, 4, 5, 6, 7, 7, 7}, f, 0});
  }
  // The ascending triangle is the mirror of the descending one: 7+6+...+1 = 28 dealt, 24 left.
  v.push_back({"7 ascending triangle", Definition(7, 7, 0), {7, 6, 5, 4, 3, 2, 1},
               {"uuuuuuu", "uuuuuu", "uuuuu", "uuuu", "uuu", "uu", "u"}, 24});
  // 4+3+2+1 = 10 dealt, 42 left. Pile 0 is all face up and the other piles are all face down, with
  // no top card turned up.
  v.push_back({"7 ascending triangle, closed: no turn-up", With(Definition(7, 4, 0), [](auto& d) { d.CardsOpen = 4; }),
               {4, 3, 2, 1}, {"uuuu", "ddd", "dd", "d"}, 42});
  // Only the first four of the 8 piles get cards, 13 each, taking the whole stock.
  v.push_back({"2 by suit", Definition(2, 8, 0), {13, 13, 13, 13, 0, 0, 0, 0},
               {Rep('u', 13), Rep('u', 13), Rep('u', 13), Rep('u', 13), "", "", "", ""}, 0});
  // 4+5+6+7+8+7+6+5+4 = 52, so the stock is empty. Faces are not checked here.
  v.push_back({"3 diamond", Definition(3, 9, 0), {4, 5, 6, 7, 8, 7, 6, 5, 4}, {}, 0});
  // StockMove 1 selects the smaller diamond: 2+3+4+5+6+5+4+3+2 = 34 dealt, 18 left.
  v.push_back({"3 small diamond", With(Definition(3, 9, 0), [](auto& d) { d.StockMove = 1; }),
               {2, 3, 4, 5, 6, 5, 4, 3, 2}, {"uu", "uuu", "uuuu", "uuuuu", "uuuuuu", "uuuuu", "uuuu", "uuu", "uu"}, 18});
  v.push_back({"4 face-down diamond", Definition(4, 9, 0), {4, 5, 6, 7, 8, 7, 6, 5, 4},
               {"dddu", "ddddu", "dddddu", "ddddddu", "dddddddu", "ddddddu", "dddddu", "ddddu", "dddu"}, 0});
  // 7 rows of 7 = 49, leaving 3. Piles 0 to 3 hold 3 face-down cards under 4 face-up ones.
  v.push_back({"6 rows with a closed block", Definition(6, 7, 49), std::vector<int>(7, 7),
               {"ddduuuu", "ddduuuu", "ddduuuu", "ddduuuu", "uuuuuuu", "uuuuuuu", "uuuuuuu"}, 3});
  // 4 piles of 8 = 32, leaving 20. Faces alternate down and up, starting face down at the bottom.
  v.push_back({"8 alternating rows", Definition(8, 4, 32), std::vector<int>(4, 8),
               std::vector<std::string>(4, "dudududu"), 20});
  // 12 cards make 4 piles of 3. The odd piles, 1 and 3, are face down except their top card.
  v.push_back({"9 odd piles down", Definition(9, 4, 12), {3, 3, 3, 3}, {"uuu", "ddu", "uuu", "ddu"}, 40});
  // Pile 4 is the only one with a face-down card. Case 11 below is the exact inverse.
  v.push_back({"10 pile 4 down", Definition(10, 6, 12), std::vector<int>(6, 2),
               {"uu", "uu", "uu", "uu", "du", "uu"}, 40});
  v.push_back({"11 only pile 4 up", Definition(11, 6, 12), std::vector<int>(6, 2),
               {"du", "du", "du", "du", "uu", "du"}, 40});
  v.push_back({"12 outer piles up", Definition(12, 5, 10), std::vector<int>(5, 2),
               {"uu", "du", "du", "du", "uu"}, 42});
  v.push_back({"13 piles 0, 4, 8 up", Definition(13, 9, 18), std::vector<int>(9, 2),
               {"uu", "du", "du", "du", "uu", "du", "du", "du", "uu"}, 34});
  // 7+6+5+4+3+4+5+6+7 = 47 dealt, leaving 5.
  v.push_back({"14 valley", Definition(14, 9, 0), {7, 6, 5, 4, 3, 4, 5, 6, 7},
               {"uuuuuuu", "uuuuuu", "uuuuu", "uuuu", "uuu", "uuuu", "uuuuu", "uuuuuu", "uuuuuuu"}, 5});
  // StockMove 1 gives the smaller valley: 5+4+3+2+1+2+3+4+5 = 29 dealt, 23 left.
  v.push_back({"14 small valley", With(Definition(14, 9, 0), [](auto& d) { d.StockMove = 1; }),
               {5, 4, 3, 2, 1, 2, 3, 4, 5}, {}, 23});
  // The 56 cards dealt leave 48 on the stock, so this definition holds 104 cards.
  v.push_back({"15 deep valley", Definition(15, 9, 0, 104), {8, 7, 6, 5, 4, 5, 6, 7, 8},
               {"dddddddu", "ddddddu", "dddddu", "ddddu", "dddu", "ddddu", "dddddu", "ddddddu", "dddddddu"}, 48});
  v.push_back({"15 small deep valley", With(Definition(15, 9, 0), [](auto& d) { d.StockMove = 1; }),
               {5, 4, 3, 2, 1, 2, 3, 4, 5}, {"ddddu", "dddu", "ddu", "du", "u", "du", "ddu", "dddu", "ddddu"}, 23});
  {
    std::vector<std::string> f{"u"};
    // Pile j, for j from 1 to 6, has j face-down cards under 5 face-up ones. Pile 0 is a single
    // face-up card: 1+6+7+...+11 = 52.
    for (int j = 1; j <= 6; ++j) f.push_back(Rep('d', j) + Rep('u', 5));
    v.push_back({"16 staircase, Tag empty", Definition(16, 7, 52), {1, 6, 7, 8, 9, 10, 11}, f, 0});
    std::vector<std::string> f3{"u"};
    // Tag "3" makes the face-up run 3 long: 1+4+5+...+9 = 40 dealt, 12 left.
    for (int j = 1; j <= 6; ++j) f3.push_back(Rep('d', j) + Rep('u', 3));
    v.push_back({"16 staircase, Tag 3", With(Definition(16, 7, 52), [](auto& d) { d.Tag = "3"; }),
                 {1, 4, 5, 6, 7, 8, 9}, f3, 12});
  }
  {
    std::vector<std::string> f{"uuuuuu"};
    for (int j = 1; j <= 5; ++j) f.push_back(Rep('d', j) + Rep('u', 6 - j));
    // 6 piles of 6 = 36, leaving 16. Pile j has j face-down cards, so the face-up run shrinks from
    // 6 to 1.
    v.push_back({"17 face-down staircase", Definition(17, 6, 36), std::vector<int>(6, 6), f, 16});
    // With only 2 cards per pile, every pile from 2 on is all face down.
    v.push_back({"17 piles 7 and up all down", Definition(17, 8, 16), std::vector<int>(8, 2),
                 {"uu", "du", "dd", "dd", "dd", "dd", "dd", "dd"}, 36});
  }
  {
    std::vector<std::string> f{"uuuu"};
    for (int j = 1; j <= 8; ++j) f.push_back(Rep('d', j) + Rep('u', 8));
    // Pile 0 holds 4 face-up cards. Pile j holds j face-down cards under 8 face-up ones: 4 +
    // (9+...+16) = 104, so both decks are dealt.
    v.push_back({"18 fixed heights", Definition(18, 9, 104, 104), {4, 9, 10, 11, 12, 13, 14, 15, 16}, f, 0});
    // The heights sum to 4 + 8×9 = 76, leaving 28 of the 104 cards. Faces are not checked here.
    v.push_back({"18 fixed heights, C 30: 81 tries", Definition(18, 9, 30, 104), {4, 9, 9, 9, 9, 9, 9, 9, 9},
                 {}, 28});
  }
  // HomeType 19 places nothing even with MoveKings set, so all 52 cards stay on the stock.
  v.push_back({"19 deals nothing", With(Definition(19, 7, 28), [](auto& d) { d.MoveKings = true; }),
               std::vector<int>(7, 0), {}, 52});
  v.push_back({"-1 deals nothing", Definition(-1, 7, 28), std::vector<int>(7, 0), {}, 52});
  return v;
}

TEST(DealHome, EveryPatternLaysItsHeightsAndFaces) {
  // SCOPED_TRACE tags any failure with the case name, so one loop can cover every pattern.
  for (const PatternCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Table t;
    t.Deal(c.def);
    EXPECT_EQ(t.Heights(), c.heights) << t.Dump();
    if (!c.faces.empty()) {
      EXPECT_EQ(t.HomeFaces(), c.faces) << t.Dump();
    }
    EXPECT_EQ(t.Height(engine::kStock, 0), c.stockLeft);
    // ExpectConsistent's return is compared with the definition's TotalCards, so a card lost or
    // doubled by the deal fails here.
    EXPECT_EQ(t.ExpectConsistent(), c.def.TotalCards);
  }
}

TEST(DealHome, BySuitPutsEachCardOnItsSuitsPile) {
  Table t;
  t.Deal(Definition(2, 8, 0));
  // With 4 suit piles, the suit number equals the pile index, from bottom to top.
  for (int p = 0; p < 4; ++p)
    for (int pos = 0; pos < 13; ++pos) EXPECT_EQ(t.card(t.arr().GetPicID(0, p, pos)).Suit, p);
}

TEST(DealHome, RandomPilesTakeTheWholeStockAndFollowTheGameNumber) {
  Table a, b, c;
  // The second argument is the game number. The same number must reproduce the deal exactly, and
  // another number must change it.
  a.Deal(Definition(5, 6, 0), 77);
  b.Deal(Definition(5, 6, 0), 77);
  c.Deal(Definition(5, 6, 0), 78);
  int sum = 0;
  for (int h : a.Heights()) sum += h;
  EXPECT_EQ(sum, 52);
  EXPECT_EQ(a.Height(engine::kStock, 0), 0);
  EXPECT_EQ(a.Snapshot(), b.Snapshot());
  EXPECT_NE(a.Snapshot(), c.Snapshot());
  // Every random pile is fully face up.
  for (int p = 0; p < 6; ++p) EXPECT_EQ(a.Faces(0, p), Rep('u', a.Height(0, p)));
}

TEST(DealHome, RandomPilesChooseTheEndPilesHalfAsOften) {
  // Over many deals the end piles get about half the cards of an inner pile.
  std::vector<long> total(5, 0);
  // Totals over 200 deals, so the expected 0.5 ratio is only checked to within 0.1.
  for (int n = 1; n <= 200; ++n) {
    Table t;
    t.Deal(Definition(5, 5, 0), n);
    for (int p = 0; p < 5; ++p) total[static_cast<std::size_t>(p)] += t.Height(0, p);
  }
  const double inner = (total[1] + total[2] + total[3]) / 3.0;
  EXPECT_NEAR(total[0] / inner, 0.5, 0.1);
  EXPECT_NEAR(total[4] / inner, 0.5, 0.1);
}

// Kings at the bottom of every tableau pile: no King lies above a card that is not one.
void ExpectKingsAtBottom(const Table& t) {
  // other turns true at the first non-King in a pile. Any King after that point fails the check.
  // Num 12 is the King, matching the rank mapping below.
  for (int p = 0; p < t.ctx->oGames.Piles(0); ++p) {
    bool other = false;
    for (int pos = 0; pos <= t.arr().GetTop(0, p); ++pos) {
      const bool king = t.card(t.arr().GetPicID(0, p, pos)).Num == 12;
      EXPECT_FALSE(king && other) << "pile " << p << t.Dump();
      other = other || !king;
    }
  }
}

TEST(DealHome, KingsStepRunsAfterPatternsButNotAfterAnAscendingTriangleCutShort) {
  // Descending triangle and staircase on a short stock still run the Kings step.
  for (int homeType : {1, 16, 18, 0}) {
    SCOPED_TRACE(homeType);
    // 40 cards is fewer than some of these patterns ask for, so the Kings step also runs on piles
    // that were cut short.
    GameDefinition d = Definition(homeType, 7, 40);
    d.MoveKings = true;
    Table t;
    t.Deal(d);
    ExpectKingsAtBottom(t);
    // The Kings step turns the cards it moves face up and leaves the others where the pattern
    // put them, above cards that were face down then: no place check for these hand-made
    // definitions (no game of the catalogue both deals face down and moves Kings this way).
    t.ExpectConsistent({.onTheirPlaces = homeType != 16 && homeType != 18});
  }
  // 7 piles need 28 cards; 32 reserve cards leave 20: the deal stops, the Kings stay put.
  GameDefinition d = Definition(7, 7, 0);
  d.Cells[engine::kRes].Piles = 4;
  d.Cells[engine::kRes].Cards = 32;
  Table plain, kings;
  plain.Deal(d);
  d.MoveKings = true;
  kings.Deal(d);
  EXPECT_EQ(plain.Snapshot(), kings.Snapshot());
  EXPECT_EQ(plain.Heights(), (std::vector<int>{4, 4, 3, 3, 3, 2, 1}));
}

// --- KingsToBottom on piles laid out by hand ---

struct KingsCase {
  const char* name;
  // expected reads, for example, "AK5K" → "1302": the Kings at input 1 and 3 drop to the bottom in
  // their dealt order, then cards 0 and 2 follow.
  std::string pile;      // bottom to top: ranks, K for a King
  std::string expected;  // the cards' indices in the input, bottom to top
  bool moves;
};

TEST(KingsToBottom, PutsEveryKingBelowTheOtherCardsInDealtOrder) {
  const std::vector<KingsCase> cases = {
      {"no King", "A52", "012", false},
      {"A K 5 K", "AK5K", "1302", true},
      {"King already at the bottom", "K52", "012", false},
      {"one King on top", "A5K", "201", true},
      {"three Kings", "2KKK", "1230", true},
      {"four Kings spread", "KAK5KK", "024513", true},
      {"only Kings", "KKKK", "0123", false},
  };
  for (const KingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Table t;
    GameDefinition d = Definition(19, 1, 0);
    // Deals nothing itself. The pile is then built by hand, card i going to pile 0, position i.
    t.ctx->oGames.SetDefinition(d);
    t.ctx->oArray.Init(core::GameNumber(1));
    const int n = static_cast<int>(c.pile.size());
    for (int i = 0; i < n; ++i) {
      const char r = c.pile[static_cast<std::size_t>(i)];
      // 'A' is rank 0, 'K' is rank 12, and a digit d is rank d−1. Suits cycle with i % 4.
      const std::int16_t num = r == 'K' ? 12 : r == 'A' ? 0 : static_cast<std::int16_t>(r - '1');
      t.ctx->Cards.SetValue(i, static_cast<std::int16_t>(i % 4), num, 0);
      t.ctx->oArray.MoveCard(i, 0, 0, i, engine::kModDeal, 0, 0, 1);  // face down
    }
    const std::vector<std::int64_t> before = t.Snapshot();
    engine::mCards::KingsToBottom(*t.ctx);
    std::string got;
    // Every case has fewer than 10 cards, so each card id prints as one digit.
    for (int pos = 0; pos < n; ++pos) got += static_cast<char>('0' + t.arr().GetPicID(0, 0, pos));
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(t.Height(0, 0), n);
    // When no King has to move, the step must leave every card's state untouched.
    if (!c.moves) {
      EXPECT_EQ(t.Snapshot(), before);
    } else {
      // Cards that changed place are face up; cards left in place keep their face.
      for (int pos = 0; pos < n; ++pos) {
        const int id = t.arr().GetPicID(0, 0, pos);
        // A card is still face down exactly when its id equals its position, that is, when it did
        // not move.
        EXPECT_EQ(t.card(id).FaceDown(), id == pos) << "position " << pos;
        if (id == pos) continue;
        EXPECT_EQ(t.card(id).Left, t.ctx->oGames.GetCordX(0, 0, pos));
        EXPECT_EQ(t.card(id).Top, t.ctx->oGames.GetCordY(0, 0, pos));
      }
      // The pile is stacked on screen in position order.
      for (int pos = 1; pos < n; ++pos)
        EXPECT_LT(t.card(t.arr().GetPicID(0, 0, pos - 1)).Stacking, t.card(t.arr().GetPicID(0, 0, pos)).Stacking);
    }
    // The step must not record an undoable move.
    EXPECT_EQ(t.ctx->oTrans->GetTransID(), 0);  // nothing recorded
    t.ExpectConsistent();
  }
}

// --- definitions that break the deal's conditions: the deal goes on safely ---

TEST(DealHome, BrokenDefinitionsDealWhatTheyCan) {
  {
    SCOPED_TRACE("rows from a stock that runs out");
    Table t;
    // Asks for 60 cards from 52: seven full rows use 49, and the 3 left go to piles 0 to 2.
    t.Deal(Definition(0, 7, 60));
    EXPECT_EQ(t.Heights(), (std::vector<int>{8, 8, 8, 7, 7, 7, 7}));
    t.ExpectConsistent();
  }
  {
    SCOPED_TRACE("turn-up pass over empty piles");
    Table t;
    // Only 2 cards are dealt, onto piles 0 and 1. The turn-up pass must then skip the empty piles
    // 2 and 3.
    t.Deal(Definition(9, 4, 2));
    EXPECT_EQ(t.HomeFaces(), (std::vector<std::string>{"u", "u", "", ""}));
  }
  {
    SCOPED_TRACE("a Tag that is no number reads as 5");
    GameDefinition d = Definition(16, 7, 52);
    d.Tag = "abc";
    Table t;
    t.Deal(d);
    // An unreadable Tag gives the same heights as an empty one.
    EXPECT_EQ(t.Heights(), (std::vector<int>{1, 6, 7, 8, 9, 10, 11}));
  }
  {
    SCOPED_TRACE("CardsOpen above C");
    GameDefinition d = Definition(0, 4, 8);
    // CardsOpen larger than the 8 cards dealt turns every dealt card face up.
    d.CardsOpen = 20;
    Table t;
    t.Deal(d);
    EXPECT_EQ(t.HomeFaces(), (std::vector<std::string>(4, "uu")));
  }
  {
    SCOPED_TRACE("no tableau pile");
    Table t;
    // With no tableau piles, nothing leaves the stock.
    t.Deal(Definition(0, 0, 10));
    EXPECT_EQ(t.Height(engine::kStock, 0), 52);
  }
}

}  // namespace
