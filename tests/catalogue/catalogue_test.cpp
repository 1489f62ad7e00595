// The catalogue: registration order and numbers, set-up by exact name, and a few rows read back
// value by value.
#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "catalogue/families.h"
#include "catalogue/gamerow.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace {

using engine::CellLayout;
using engine::GameDefinition;

// Checks the registry's totals, its first entry, the GameID span, and per group the game and
// original counts.
TEST(CatalogueRegistryTest, RegistersElevenFamiliesInGroupOrder) {
  core::cData data;
  catalogue::RegisterGames(data);
  EXPECT_EQ(data.TotalGroups(), 11);
  EXPECT_EQ(data.TotalGames(), 350);
  EXPECT_EQ(data.GetGame(1), "Baker's Dozen");
  EXPECT_EQ(data.GroupfromGiD(1), "Baker's Dozen");
  EXPECT_EQ(data.GetGameID("Baker's Dozen"), 101);
  EXPECT_EQ(data.GetGameID("Yukon One Suit"), 1120);
  EXPECT_EQ(data.GetGameID("Freecell"), 727);

  struct Family {
    const char* name;
    int games, originals;
  };
  // In GiD order the games sum to 350 and the originals to 225, the totals checked below.
  const Family families[] = {{"Baker's Dozen", 20, 15}, {"Beleaguered Castle", 25, 16},
                             {"Canfield", 20, 10},      {"Fan", 15, 8},
                             {"Forty Thieves", 45, 9},  {"Four Seasons", 10, 5},
                             {"Freecell", 65, 51},      {"Klondike", 60, 39},
                             {"Sir Tommy", 10, 5},      {"Spider", 60, 50},
                             {"Yukon", 20, 17}};
  // Missing keys read 0, so each group's first Mid must be 1, and every later Mid the one before
  // plus one.
  std::map<int, int> games, originals, lastMid;
  QSet<QString> names;
  QSet<int> ids;
  int totalOriginals = 0;
  for (int sid = 1; sid <= data.TotalGames(); ++sid) {
    const core::GameEntry* e = data.Entry(sid);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GroupName, data.GroupfromGiD(e->GiD));
    EXPECT_EQ(e->Mid, lastMid[e->GiD] + 1) << e->GameName.toStdString() << ": Mid order";
    // rbegin() is the highest GiD seen, including the current one. A game of a lower group after a
    // higher one fails, so groups are contiguous and ascending.
    EXPECT_GE(e->GiD, lastMid.rbegin()->first) << "groups follow each other";
    lastMid[e->GiD] = e->Mid;
    ++games[e->GiD];
    originals[e->GiD] += e->IsOriginal ? 1 : 0;
    totalOriginals += e->IsOriginal ? 1 : 0;
    names.insert(e->GameName);
    ids.insert(data.GetGameID(e->GameName));
  }
  for (int gid = 1; gid <= 11; ++gid) {
    const Family& f = families[gid - 1];
    EXPECT_EQ(data.GroupfromGiD(gid), f.name);
    EXPECT_EQ(games[gid], f.games) << f.name;
    EXPECT_EQ(originals[gid], f.originals) << f.name;
  }
  EXPECT_EQ(totalOriginals, 225);
  // Sets drop duplicates, so size 350 over 350 games means no name and no GameID repeats.
  EXPECT_EQ(names.size(), 350) << "names are unique";
  EXPECT_EQ(ids.size(), 350) << "GameIDs are unique";
  EXPECT_EQ(*std::min_element(ids.begin(), ids.end()), 101);
  EXPECT_EQ(*std::max_element(ids.begin(), ids.end()), 1120);
}

TEST(CatalogueRegistryTest, KeepsTheTablesOrderNotASortedOne) {
  core::cData data;
  catalogue::RegisterGames(data);
  // Sorting the names, by character or by byte, would move these.
  EXPECT_EQ(data.GetGameID("Spidercells"), 756);
  EXPECT_EQ(data.GetGameID("Spiderette"), 1051);
  EXPECT_EQ(data.GetGameID("Red Fort"), 535);
  EXPECT_EQ(data.GetGameID("Marathon"), 836);
}

// Sets up each of the 350 games after every game, itself included: 122,500 pairs. The definition
// must equal one built on a fresh cGames.
TEST_F(CatalogueTest, EveryRegisteredNameSetsUpTheSameDefinitionWhateverCameBefore) {
  const auto& names = AllNames();
  ASSERT_EQ(names.size(), 350u);
  std::vector<GameDefinition> fresh;
  for (const QString& name : names) fresh.push_back(SetupFresh(name));
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = 0; j < names.size(); ++j) {
      ASSERT_TRUE(Setup(names[j]));
      // What play writes must not leak into the next game either.
      games.SetEmptyNum(7);
      games.SetStockNum(1);
      games.SetCarreNapCount(3);
      ASSERT_TRUE(Setup(names[i])) << names[i].toStdString();
      // ASSERT stops at the first leaking pair, so the report names one pair, not thousands.
      ASSERT_EQ(games.Definition(), fresh[i])
          << names[i].toStdString() << " set up after " << names[j].toStdString();
    }
  }
}

TEST_F(CatalogueTest, NamesMatchExactly) {
  games.NewGameStart();
  ASSERT_TRUE(catalogue::SetupLayout("Canfield", games));
  const GameDefinition before = games.Definition();
  // Near misses in case, spacing, apostrophe placement or a trailing newline, and the empty name,
  // must all fail. They must also leave Canfield's definition untouched.
  for (const char* name : {"freecell", "FreeCell", "Freecell ", " Freecell", "Tam o' Shanter",
                           "Will o 'the Wisp", "Niagara", "Fortunes Favor", "", "Spider\n"}) {
    EXPECT_FALSE(catalogue::SetupLayout(name, games)) << name;
    EXPECT_EQ(games.Definition(), before) << name << ": no call at all";
  }
  for (const char* name :
       {"Freecell", "Niagra", "Fortune's Favor", "Tam o 'Shanter", "Will o' the Wisp", "Thirty-Six",
        "See-Saw Spider", "Seven By Four", "Baker's Dozen"})
    EXPECT_TRUE(Setup(name)) << name;
}

TEST_F(CatalogueTest, ExactlyOneFamilyKnowsEachName) {
  core::cData data;
  catalogue::RegisterGames(data);
  for (int sid = 1; sid <= data.TotalGames(); ++sid) {
    const core::GameEntry* e = data.Entry(sid);
    int acted = 0, by = 0;
    for (std::size_t f = 0; f < catalogue::kFamilies.size(); ++f)
      if (catalogue::FindRow(catalogue::kFamilies[f].Rows(), e->GameName)) acted++, by = int(f) + 1;
    EXPECT_EQ(acted, 1) << e->GameName.toStdString();
    EXPECT_EQ(by, e->GiD) << e->GameName.toStdString();
    EXPECT_EQ(data.GroupfromSiD(sid).toStdString(), catalogue::kFamilies[std::size_t(e->GiD - 1)].Name);
  }
}

// Each column of a row reaches its own field: a row whose values all differ, applied as every
// catalogue row is, reads back field by field, so a swapped setter or argument shows as two
// fields exchanged.
TEST_F(CatalogueTest, EachColumnOfARowReachesItsOwnField) {
  // Each column block has its own hundreds and each column its own units, so a value in the wrong
  // field names its source. The -1s set GoalUpDown and DisAutoPlay, and the final 0 leaves
  // MoveKings false.
  const catalogue::GameRow probe{
      1,
      "Probe",
      0,
      {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117},
      {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, -1},
      {301, 302, 303, 304, 305, 306, 307},
      {401, 402, 403, 404, 405, 406},
      {501, 502, 503, 504, 505, 506, 507, 508, 509, 510},
      {601, 602, 603, 604, "tag", -1, 607, 608, 609, 610, 0},
      catalogue::HomeMaxCards(701)};
  games.NewGameStart();
  catalogue::ApplyRow(probe, games);
  GameDefinition d = games.Definition();
  d.EmptyNum = 0;  // worked out from EmptyFillType, not a column
  GameDefinition expected;
  // The row order is Piles, Order, Cards, AK, then EmptyFillType and MultiMove, which is not
  // CellLayout's field order.
  expected.Cells[0] = CellLayout{.Piles = 101, .Cards = 103, .Order = 102, .AK = 104,
                                 .StartX = 107, .StartY = 108, .PileWidth = 109, .PosWidth = 110,
                                 .Div = 111, .DivWidth = 112, .PileOrder = 113};
  expected.EmptyFillType = 105;
  expected.MultiMove = 106;
  expected.HomeType = 114;
  expected.MultiOrder = 115;
  expected.SuitType = 116;
  expected.CardsOpen = 117;
  // In the foundation row, GoalType (204) sits between Cards and AK.
  expected.Cells[3] = CellLayout{.Piles = 201, .Cards = 203, .Order = 202, .AK = 205,
                                 .StartX = 206, .StartY = 207, .PileWidth = 208, .PosWidth = 209,
                                 .Div = 210, .DivWidth = 211, .PileOrder = 212};
  expected.GoalType = 204;
  expected.GoalUpDown = true;
  // The stock's second column is StockMove, and its sixth and seventh are StockNum and StockType.
  expected.Cells[1] = CellLayout{.Piles = 301, .StartX = 303, .StartY = 304, .PosWidth = 305};
  expected.StockMove = 302;
  expected.StockNum = 306;
  expected.StockType = 307;
  // The waste columns run Piles, StartX, StartY, PileWidth, Cards, PosWidth.
  expected.Cells[2] = CellLayout{.Piles = 401, .Cards = 405, .StartX = 402, .StartY = 403,
                                 .PileWidth = 404, .PosWidth = 406};
  expected.Cells[4] = CellLayout{.Piles = 501, .Cards = 502, .StartX = 503, .StartY = 504,
                                 .PileWidth = 505, .PosWidth = 506, .Div = 507, .DivWidth = 508,
                                 .PileOrder = 509};
  expected.ResNum = 510;
  expected.BaseX = 601;
  expected.BaseY = 602;
  expected.TotalCards = 603;
  expected.Redeals = 604;
  expected.Tag = "tag";
  expected.DisAutoPlay = true;
  expected.GoalDiv = 607;
  expected.GameType = 608;
  expected.AutoFill = 609;
  expected.RedealType = 610;
  expected.MoveKings = false;
  expected.HomeMaxCards = 701;
  EXPECT_EQ(d, expected);
}

// Where Freecell's piles lie, from its row: the first tableau pile, the first free cell, the
// last card of a pile.
TEST_F(CatalogueTest, FreecellsPilesLieWhereItsRowPutsThem) {
  ASSERT_TRUE(Setup("Freecell"));
  EXPECT_EQ(games.GetCordX(0, 0, 0), 3130);
  EXPECT_EQ(games.GetCordX(1, 0, 0), 2980);
  // Pile 7 is the eighth tableau pile, and position 2 is its third card.
  EXPECT_EQ(games.GetCordY(0, 7, 2), 200 + 1640 + 500);
}

// Handpicked rows that carry the catalogue's unusual values, read back field by field.
TEST_F(CatalogueTest, UnusualRowsReadBackExactly) {
  ASSERT_TRUE(Setup("Penguin"));
  EXPECT_EQ(games.AK(0), -1);
  EXPECT_EQ(games.Cards(3), 3);
  EXPECT_EQ(games.GameType(), 3);

  ASSERT_TRUE(Setup("Shamrocks"));
  EXPECT_EQ(games.HomeMaxCards(), 3);
  EXPECT_EQ(games.Order(0), 12);
  EXPECT_TRUE(games.MoveKings());
  // Setting up Fan must clear the HomeMaxCards that Shamrocks left.
  ASSERT_TRUE(Setup("Fan"));
  EXPECT_EQ(games.HomeMaxCards(), 0) << "reset by the next game";

  ASSERT_TRUE(Setup("Sir Tommy"));
  EXPECT_TRUE(games.NoH2HMove());
  ASSERT_TRUE(Setup("Auld Lang Syne"));
  EXPECT_FALSE(games.NoH2HMove());
  EXPECT_EQ(games.Order(0), 0);
  EXPECT_TRUE(games.DisAutoPlay());

  ASSERT_TRUE(Setup("Open Yukon"));
  EXPECT_EQ(games.Tag(), "3");

  // Durbar Hall: Stock 1,3,100,1840,30,1,1; Res 1,13,1465,1640,0,250,20,0,0,1; Ext ...,3,0,0
  ASSERT_TRUE(Setup("Durbar Hall"));
  EXPECT_EQ(games.Layout(1),
            (CellLayout{.Piles = 1, .StartX = 100, .StartY = 1840, .PosWidth = 30}));
  EXPECT_EQ(games.StockMove(), 3);
  EXPECT_EQ(games.StockNum(), 1);
  EXPECT_EQ(games.StockType(), 1);
  EXPECT_EQ(
      games.Layout(4),
      (CellLayout{
          .Piles = 1, .Cards = 13, .StartX = 1465, .StartY = 1640, .PosWidth = 250, .Div = 20}));
  EXPECT_EQ(games.ResNum(), 1);
  EXPECT_EQ(games.AutoFill(), 3);
  EXPECT_EQ(games.TotalCards(), 104);
  // The foundation's StartX reads back as 0.
  EXPECT_EQ(games.Layout(3).StartX, 0);

  // Baker's Dozen: Home 13,7,52,0,3,0,0,0,1165,200,7,4000,0,0,0,2,0, cMoveKings -1.
  ASSERT_TRUE(Setup("Baker's Dozen"));
  EXPECT_EQ(games.Layout(0), (CellLayout{.Piles = 13,
                                         .Cards = 52,
                                         .Order = 7,
                                         .PileWidth = 1165,
                                         .PosWidth = 200,
                                         .Div = 7,
                                         .DivWidth = 4000}));
  // EmptyNum is derived from the row's EmptyFillType of 3, not read from a column.
  EXPECT_EQ(games.EmptyNum(), -10);
  EXPECT_TRUE(games.MoveKings());
  EXPECT_EQ(games.Layout(3).PileOrder, 3);

  // Good Measure then Baker's Dozen Plus: nothing of the first foundation stays.
  ASSERT_TRUE(Setup("Good Measure"));
  ASSERT_TRUE(Setup("Baker's Dozen Plus"));
  // The foundation values must all be Baker's Dozen Plus's own.
  EXPECT_EQ(games.Cards(3), 1);
  EXPECT_EQ(games.GoalType(), 16);
  EXPECT_EQ(games.AK(3), 1);

  // Canfield has a waste and a reserve; Fan after it has neither.
  ASSERT_TRUE(Setup("Canfield"));
  EXPECT_EQ(games.Piles(2), 1);
  EXPECT_GT(games.Piles(4), 0);
  ASSERT_TRUE(Setup("Fan"));
  // After Canfield, Fan's waste and reserve must be back to the values every game shares: PosWidth
  // 30, Div 20 and ResNum 1.
  EXPECT_EQ(games.Layout(2), CellLayout{.PosWidth = 30});
  EXPECT_EQ(games.Layout(4), CellLayout{.Div = 20});
  EXPECT_EQ(games.ResNum(), 1);
}

// Marathon must match Epic in GameType and GoalDiv, the two values that decide how complete runs
// reach the foundations.
TEST_F(CatalogueTest, MarathonSendsCompleteRunsHomeLikeEpic) {
  ASSERT_TRUE(Setup("Marathon"));
  EXPECT_EQ(games.GameType(), 2);
  EXPECT_EQ(games.GoalDiv(), 4);
  EXPECT_FALSE(games.DisAutoPlay());
  EXPECT_EQ(games.Piles(3), 4);
  EXPECT_EQ(games.Order(3), 5);
  EXPECT_EQ(games.TotalCards(), 104);
  ASSERT_TRUE(Setup("Epic"));
  EXPECT_EQ(games.GameType(), 2);
  EXPECT_EQ(games.GoalDiv(), 4);
}

}  // namespace
