// Checks across all 350 definitions as read back from cGames: the values every game shares, the
// codes only a few games use (by exact name), that every code is one the engine names, and that
// every slot a game uses lies on the table surface.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <functional>
#include <map>
#include <set>

#include "catalogue/families.h"
#include "engine/mfunc_rules.h"
#include "engine/rulecodes.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace {

using engine::GameDefinition;

// Pairs a name with the definition cGames holds after setting that name up.
struct Game {
  QString name;
  GameDefinition def;
};

class CatalogueCodesTest : public CatalogueTest {
 protected:
  // Built once per process. Every name is set up on one shared cGames, with NewGameStart() before
  // each, in AllNames() order.
  static const std::vector<Game>& All() {
    static const std::vector<Game> all = [] {
      std::vector<Game> v;
      engine::cGames g;
      for (const QString& name : AllNames()) {
        g.NewGameStart();
        catalogue::SetupLayout(name, g);
        v.push_back({name, g.Definition()});
      }
      return v;
    }();
    return all;
  }
  // These are the raw row tables of each family in kFamilies order, for checks on rows before they
  // are applied.
  static std::vector<std::span<const catalogue::GameRow>> Tables() {
    std::vector<std::span<const catalogue::GameRow>> tables;
    for (const catalogue::Family& f : catalogue::kFamilies) tables.push_back(f.Rows());
    return tables;
  }
};

using Read = std::function<int(const GameDefinition&)>;

TEST_F(CatalogueCodesTest, ValuesThatHoldForEveryGame) {
  ASSERT_EQ(All().size(), 350u);
  for (const Game& g : All()) {
    SCOPED_TRACE(g.name.toStdString());
    const GameDefinition& d = g.def;
    // Every game has exactly one stock pile.
    EXPECT_EQ(d.Cells[1].Piles, 1);
    EXPECT_EQ(d.Cells[3].PosWidth, 0);
    // The foundation pile count is always 1, 2, 4 or 8, and the deck size is always 26, 52 or 104.
    EXPECT_TRUE(QSet<int>({1, 2, 4, 8}).contains(d.Cells[3].Piles));
    EXPECT_TRUE(QSet<int>({26, 52, 104}).contains(d.TotalCards));
    // The waste is optional but never more than one empty pile. Its PosWidth is 30 even when no
    // waste exists.
    if (d.Cells[2].Piles != 0) {
      EXPECT_EQ(d.Cells[2].Piles, 1);
      EXPECT_EQ(d.Cells[2].PileWidth, 0);
      EXPECT_EQ(d.Cells[2].Cards, 0);
    }
    EXPECT_EQ(d.Cells[2].PosWidth, 30);
    // These checks hold only for games with reserve piles: Div is 4 or 20, PileOrder is 0 or 3,
    // and ResNum is 0 or 1.
    if (d.Cells[4].Piles != 0) {
      EXPECT_TRUE(d.Cells[4].Div == 4 || d.Cells[4].Div == 20);
      EXPECT_TRUE(d.Cells[4].PileOrder == 0 || d.Cells[4].PileOrder == 3);
      EXPECT_TRUE(d.ResNum == 0 || d.ResNum == 1);
    }
    // Tag is "3" only for Open Yukon and Symbol, and empty for every other game.
    const bool three = g.name == "Open Yukon" || g.name == "Symbol";
    EXPECT_EQ(d.Tag, three ? "3" : "");
    // CarreNapCount is written by play, so after set-up it must be 0.
    EXPECT_EQ(d.CarreNapCount, 0);
  }
}

TEST_F(CatalogueCodesTest, WasteAndResCallsAndTheExtraSettings) {
  int waste = 0, res = 0;
  QStringList maxCards, noH2H;
  // Counts the calls in the raw rows rather than in the read-back, since a row that was not called
  // leaves no trace in the definition.
  for (auto rows : Tables())
    for (const catalogue::GameRow& row : rows) {
      waste += row.Waste.called ? 1 : 0;
      res += row.Res.called ? 1 : 0;
      // A call always makes at least one pile, so the read-back tells a call from none.
      if (row.Waste.called) {
        EXPECT_EQ(row.Waste.Piles, 1);
      }
      if (row.Res.called) {
        EXPECT_GT(row.Res.Piles, 0);
      }
    }
  for (const Game& g : All()) {
    // Entries look like "Shamrocks 3", so a single list checks both which game has a limit and its
    // value.
    if (g.def.HomeMaxCards != 0) maxCards << g.name + " " + QString::number(g.def.HomeMaxCards);
    if (g.def.NoH2HMove) noH2H << g.name;
  }
  EXPECT_EQ(waste, 133);
  EXPECT_EQ(res, 97);
  EXPECT_EQ(maxCards, QStringList{"Shamrocks 3"});
  // Sorted because All() follows SiD order and the expected list is alphabetical.
  noH2H.sort();
  EXPECT_EQ(noH2H, (QStringList{"Double Sir Tommy", "Durbar Hall", "Highway", "Lady Betty",
                                "Reversed Sir Tommy", "Sir Tommy", "Viper"}));
}

TEST_F(CatalogueCodesTest, CodesThatFewGamesUse) {
  // Each case reads one value from every definition. The games giving exactly value must be
  // exactly names, in any order.
  struct Case {
    const char* what;
    Read read;
    int value;
    QStringList names;
  };
  // home and goal lift a CellLayout accessor into a Read over Cells[0] or Cells[3].
  auto home = [](auto f) { return Read([f](const GameDefinition& d) { return f(d.Cells[0]); }); };
  auto goal = [](auto f) { return Read([f](const GameDefinition& d) { return f(d.Cells[3]); }); };
  const Read homeOrder = home([](auto& c) { return c.Order; });
  const Read homeType = [](const GameDefinition& d) { return d.HomeType; };
  const Read multiOrder = [](const GameDefinition& d) { return d.MultiOrder; };
  const Read goalPiles = goal([](auto& c) { return c.Piles; });
  const Read goalOrder = goal([](auto& c) { return c.Order; });
  const Read goalType = [](const GameDefinition& d) { return d.GoalType; };
  const Read gameType = [](const GameDefinition& d) { return d.GameType; };
  const Read goalDiv = [](const GameDefinition& d) { return d.GoalDiv; };
  const Read redeals = [](const GameDefinition& d) { return d.Redeals; };
  // fiveAK and sixRedeal are each shared by two cases, so the same games must carry both codes.
  const QStringList fiveAK = {"Wheatsheaf", "Wheatsheaf Two Suit", "Double Freecell AK",
                              "Freecell AK", "Klondike AK"};
  const QStringList sixRedeal = {"Fascination Fan",     "History", "La Belle Lucie",
                                 "Super Flower Garden", "Trefoil", "Zero Hour"};
  // The Four Seasons names come from the family's own table, converted from Latin-1 using its
  // length.
  const QStringList fourSeasons = [] {
    QStringList v;
    for (const auto& row : catalogue::gFourSeasons::Rows())
      v << QString::fromLatin1(row.Name.data(), qsizetype(row.Name.size()));
    return v;
  }();
  const Case cases[] = {
      {"Home Order",
       homeOrder,
       0,
       {"Corners", "Single Corners", "Stalactites", "Auld Lang Syne", "Tam o 'Shanter"}},
      {"Home Order", homeOrder, 2, {"Reversed Acme", "Theme Park", "Zero Hour"}},
      {"Home Order", homeOrder, 5, {"Freecell Reversed", "Klondike Reversed", "Reversed Yukon"}},
      {"Home Order", homeOrder, 10, {"Magic Freecell", "Magic Yukon"}},
      {"Home Order", homeOrder, 12, {"Shamrocks"}},
      {"Home Order", homeOrder, 18, {"Cabinet", "Luxury", "Canister Plus"}},
      {"Home AK", home([](auto& c) { return c.AK; }), -1, {"Penguin"}},
      {"Home EmptyFillType",
       [](const GameDefinition& d) { return d.EmptyFillType; },
       4,
       {"Theme Park", "Klondike Reversed", "Reversed Yukon"}},
      {"Home PileOrder", home([](auto& c) { return c.PileOrder; }), 4, fourSeasons},
      {"cHomeType", homeType, 2, {"Four Colors"}},
      {"cHomeType", homeType, 4, {"Misty Rose"}},
      {"cHomeType", homeType, 11, {"Beige"}},
      {"cHomeType", homeType, 12, {"Tower Cell", "Double Ladder"}},
      {"cHomeType", homeType, 13, {"Gipsy", "Triple Beige"}},
      {"cHomeType", homeType, 15, {"Niagra", "Moon Light"}},
      {"cHomeType", homeType, 17, {"Streamline", "Aunt Mary"}},
      {"cMultiOrder", multiOrder, 2, {"Reversed Spider"}},
      {"cMultiOrder", multiOrder, 15, {"Seashell"}},
      {"cMultiOrder", multiOrder, 16, {"Athena", "Coral", "Little Coral"}},
      {"SuitType",
       [](const GameDefinition& d) { return d.SuitType; },
       1,
       {"Baker's Dozen Two Suit", "Wheatsheaf Two Suit", "Freecell Two Suit", "Double Statue",
        "Statue", "Spider Two Suit"}},
      {"Goal Piles", goalPiles, 1, {"Double Fan Spider", "Lake View", "Scorpion"}},
      {"Goal Piles", goalPiles, 2, {"Stripped Freecell", "Stripped Klondike", "Stripped Spider"}},
      {"Goal Order", goalOrder, 7, {"Reversed Sir Tommy"}},
      {"Goal Order", goalOrder, 19, {"Seashell"}},
      {"Goal Cards", goal([](auto& c) { return c.Cards; }), 3, {"Penguin"}},
      {"GoalType", goalType, 1, {"Storehouse", "Deuces", "Square", "Mission"}},
      {"GoalType", goalType, 14, fiveAK},
      {"GoalUpDown", [](const GameDefinition& d) { return d.GoalUpDown ? -1 : 0; }, -1, fiveAK},
      {"GoalType",
       goalType,
       17,
       {"Hill Station", "Goodwill", "Corners", "Zenith", "Petal", "Stalactites",
        "Expert Klondike"}},
      {"Goal PileOrder", goal([](auto& c) { return c.PileOrder; }), 1, {"Sea Towers"}},
      {"StockMove", [](const GameDefinition& d) { return d.StockMove; }, 10, {"Carre Napoleon"}},
      {"StockType", [](const GameDefinition& d) { return d.StockType; }, 2, {"Stripped Freecell"}},
      {"Ext Cards",
       [](const GameDefinition& d) { return d.TotalCards; },
       26,
       {"Stripped Freecell", "Stripped Klondike", "Stripped Spider"}},
      {"cRedeals", redeals, 3, {"Little Forty"}},
      {"cRedeals", redeals, 6, {"Fascination Fan"}},
      {"GoalDiv",
       goalDiv,
       4,
       {"Double Spidercells", "Marathon", "Double Baker's Spider", "Double Galaxy",
        "Double Scorpion", "Epic", "Meadow"}},
      {"GoalDiv", goalDiv, 8, {"Lake View", "Scorpion"}},
      {"GameType", gameType, 3, {"Penguin"}},
      {"GameType", gameType, 4, {"Stalactites"}},
      {"GameType", gameType, 5, sixRedeal},
      {"cRedealType", [](const GameDefinition& d) { return d.RedealType; }, 1, sixRedeal},
      {"cAutoFill", [](const GameDefinition& d) { return d.AutoFill; }, 2, {"Blockade"}},
      {"cMoveKings",
       [](const GameDefinition& d) { return d.MoveKings ? -1 : 0; },
       -1,
       {"Baker's Dozen", "Baker's Dozen Two Suit", "Color Patience", "Good Measure",
        "Mobile Gallery", "Nebula", "Silver Screen", "Spanish Patience", "Venus", "Shamrocks"}},
  };
  // Pins the table at ten names, so an empty table cannot make the PileOrder 4 case pass by
  // finding no games.
  ASSERT_EQ(fourSeasons.size(), 10);
  for (const Case& c : cases) {
    QStringList found;
    for (const Game& g : All())
      if (c.read(g.def) == c.value) found << g.name;
    QStringList expected = c.names;
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected) << c.what << " " << c.value;
  }
}

// Every code a row carries is one the engine names, so none is a code it does not switch on
// (a mistyped value in a row shows by name). StockMove and AutoFill give any other value a
// meaning of its own (one card, no refill), so no value of theirs is unknown.
TEST_F(CatalogueCodesTest, EveryCodeARowCarriesIsOneTheEngineNames) {
  namespace e = engine;
  // Inclusive on both ends: range(2, 4) gives {2, 3, 4}. The ranges below rely on the named enum
  // values being contiguous.
  const auto range = [](int first, int last) {
    std::set<int> v;
    for (int i = first; i <= last; ++i) v.insert(i);
    return v;
  };
  struct Case {
    const char* what;
    Read read;
    std::set<int> named;
  };
  // Home and Goal Order are valid only as indexes into kOrderRules, so the range runs from 0 to
  // its size minus one.
  const Case cases[] = {
      {"GameType", [](const GameDefinition& d) { return d.GameType; },
       range(e::GameType::kPlain, e::GameType::kReservePull)},
      {"GoalType", [](const GameDefinition& d) { return d.GoalType; },
       {e::GoalType::kAce, e::GoalType::kTwo, e::GoalType::kKing, e::GoalType::kAceSuitMarked,
        e::GoalType::kAcesThenKings, e::GoalType::kRankOfBlock, e::GoalType::kDealtRank,
        e::GoalType::kFirstOfSuit}},
      {"cHomeType", [](const GameDefinition& d) { return d.HomeType; },
       range(e::HomeType::kRows, e::HomeType::kCount - 1)},
      {"Home Order", [](const GameDefinition& d) { return d.Cells[0].Order; },
       range(0, int(e::mFunc::kOrderRules.size()) - 1)},
      {"Goal Order", [](const GameDefinition& d) { return d.Cells[3].Order; },
       range(0, int(e::mFunc::kOrderRules.size()) - 1)},
      {"EmptyFillType", [](const GameDefinition& d) { return d.EmptyFillType; },
       range(e::EmptyFill::kAny, e::EmptyFill::kAce)},
      {"SuitType", [](const GameDefinition& d) { return d.SuitType; },
       {e::SuitType::kOne, e::SuitType::kTwo, e::SuitType::kFour}},
      {"StockNum", [](const GameDefinition& d) { return d.StockNum; },
       {e::StockNum::kNone, e::StockNum::kStopped, e::StockNum::kRedeals}},
      {"StockType", [](const GameDefinition& d) { return d.StockType; },
       {e::StockType::kFaceDown, e::StockType::kFaceUp, e::StockType::kTwoSuits}},
      {"cRedealType", [](const GameDefinition& d) { return d.RedealType; },
       {e::RedealType::kWasteToStock, e::RedealType::kGatherTableau}},
      {"Ext Cards", [](const GameDefinition& d) { return d.TotalCards; }, {26, 52, 104}},
  };
  // Each unknown value is reported as "<name> <value>", so one failure lists every offending game.
  for (const Case& c : cases) {
    QStringList unknown;
    for (const Game& g : All())
      if (!c.named.count(c.read(g.def))) unknown << g.name + " " + QString::number(c.read(g.def));
    EXPECT_TRUE(unknown.isEmpty()) << c.what << ": " << unknown.join(", ").toStdString();
  }
  // Redeals has no closed set of names, so it only must not fall below kUnlimited.
  for (const Game& g : All())
    EXPECT_GE(g.def.Redeals, e::RedealType::kUnlimited) << g.name.toStdString();
}

TEST_F(CatalogueCodesTest, EveryRowIsSafeToLayOut) {
  for (const Game& g : All()) {
    SCOPED_TRACE(g.name.toStdString());
    for (int cell : {0, 3, 4}) {
      const engine::CellLayout& c = g.def.Cells[cell];
      // Only piles whose PileOrder lies in 0..3 divide by Div, so only those need Div of at least
      // 1.
      if (c.Piles > 0 && c.PileOrder >= 0 && c.PileOrder <= 3) {
        EXPECT_GE(c.Div, 1) << "cell " << cell << " divides by Div";
      }
    }
    // toInt() sets whole only when the whole Tag is an integer, so a Tag is either empty or
    // numeric.
    bool whole = false;
    g.def.Tag.toInt(&whole);
    EXPECT_TRUE(g.def.Tag.isEmpty() || whole);
  }
}

// Position 0 of every pile, and of every foundation pile a complete run can reach, shows the
// whole card on the surface.
TEST_F(CatalogueCodesTest, EveryPileLiesOnTheSurface) {
  constexpr int kW = engine::cGames::kSurfaceWidth, kH = engine::cGames::kSurfaceHeight;
  for (const QString& name : AllNames()) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(Setup(name));
    std::vector<std::pair<int, int>> places;  // cell, pile
    for (int cell = 0; cell < engine::kCells; ++cell)
      for (int pile = 0; pile < games.Piles(cell); ++pile) places.push_back({cell, pile});
    // Games of type 2 send complete runs of 13 to the foundations. With 104 cards that is 8 runs.
    // GoalDiv 4 folds them onto piles 0 to 3, while GoalDiv 0 gives each run its own pile.
    if (games.GameType() == 2)
      for (int suitpile = 0; suitpile < games.TotalCards() / 13; ++suitpile)
        places.push_back({3, games.GoalDiv() == 0 ? suitpile : suitpile % games.GoalDiv()});
    for (auto [cell, pile] : places) {
      const int x = games.GetCordX(cell, pile, 0), y = games.GetCordY(cell, pile, 0);
      // The card must fit whole: its left edge at or after 0, and its right edge within the
      // surface width.
      EXPECT_TRUE(x >= 0 && x + engine::cGames::kCardWidth <= kW)
          << cell << "/" << pile << " x " << x;
      // This game's stock and foundations sit at y = -1590, and that exact value is required
      // instead of the bounds.
      if (name == "Double Fan Spider" && (cell == 1 || cell == 3)) {
        EXPECT_EQ(y, -1590) << "drawn above the surface, as its row says";
        continue;
      }
      EXPECT_TRUE(y >= 0 && y + engine::cGames::kCardHeight <= kH)
          << cell << "/" << pile << " y " << y;
    }
  }
}

}  // namespace
