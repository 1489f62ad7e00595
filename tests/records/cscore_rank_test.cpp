// The top-20 lists over score files written by hand: order, ties, filters, what is never ranked,
// and the grouped walks against a plain pass over every record.
#include <random>

#include "records/cscore.h"
#include "tests/records/score_fixture.h"

namespace {

using records::ScoreRecord;
using records::TotalsRecord;

// One score line; the date a fixed day, the seconds telling lines apart.
QByteArray Line(const QString& game, int time, int moves, int score, int won, int second = 0,
                const QByteArray& number = "7") {
  return QStringLiteral("\"2026-12-01 10:00:%1\",\"%2\",").arg(second % 60, 2, 10, QChar('0')).arg(game).toUtf8() +
         number + ',' + QByteArray::number(time) + ',' + QByteArray::number(moves) + ',' +
         QByteArray::number(score) + ',' + QByteArray::number(won) + "\r\n";
}

const QStringList kGames = {"Klondike", "Spider", "Yukon", "Canfield", "Unregistered one"};
const QStringList kPlayers = {"Alice", "Bob", "Cleo", "Dan"};

class RankTest : public ScoreTest {
 protected:
  // 1,250 random results for each of kPlayers over kGames, the players in the slots.
  void WriteRandomHistory() {
    for (int p = 0; p < kPlayers.size(); ++p) data().SetPlayer(p + 1, kPlayers[p]);
    std::mt19937 random(20261216);
    for (const QString& player : kPlayers) {
      QByteArray bytes;
      for (int i = 0; i < 1250; ++i) {
        bytes += Line(kGames[int(random() % kGames.size())], int(random() % 100), i,
                      int(random() % 60) - 10, int(random() % 2), i);
      }
      WriteBytes(player, bytes);
    }
  }
  // The Moves field of every slot, 1 to 20 (0 for an empty one): the tests use it to name lines.
  std::vector<int> SlotMoves() {
    std::vector<int> v;
    for (int slot = 1; slot <= 20; ++slot) v.push_back(score().TopSlot(slot).Moves);
    return v;
  }
  std::vector<int> Ids(std::initializer_list<int> ids) {
    std::vector<int> v(ids);
    v.resize(20, 0);
    return v;
  }
};

TEST_F(RankTest, TwentyFiveEqualScoresKeepTheLastTwentyLoadedLastFirst) {
  QByteArray bytes;
  for (int i = 1; i <= 25; ++i) bytes += Line("Klondike", 10, i, 50, 0, i);
  WriteBytes("Alice", bytes);
  score().OpenAllScore();
  score().Sort();
  std::vector<int> expected;
  for (int i = 25; i >= 6; --i) expected.push_back(i);
  EXPECT_EQ(SlotMoves(), expected);
  EXPECT_EQ(score().TopFilled(), 20);

  // A higher score takes slot 1 and a lower one finds no room; an equal one still enters.
  WriteBytes("Alice", bytes + Line("Klondike", 10, 100, 51, 0) + Line("Klondike", 10, 101, 49, 0) +
                          Line("Klondike", 10, 102, 50, 0));
  score().OpenAllScore();
  score().Sort();
  EXPECT_EQ(SlotMoves()[0], 100);
  EXPECT_EQ(SlotMoves()[1], 102);
  EXPECT_EQ(SlotMoves()[19], 8);
}

TEST_F(RankTest, TimesRankLowestFirstAndTheNewerOfATieStandsAbove) {
  QByteArray bytes;
  // 21 wins, times 100 to 2100 in a shuffled load order; moves name them.
  const int order[21] = {7, 3, 21, 1, 15, 9, 12, 4, 18, 2, 20, 6, 11, 14, 5, 19, 8, 16, 10, 13, 17};
  for (int n : order) bytes += Line("Klondike", n * 100, n, 1, 1);
  WriteBytes("Alice", bytes);
  score().OpenAllScore();
  score().FinSort(true, false);
  std::vector<int> fastest;
  for (int n = 1; n <= 20; ++n) fastest.push_back(n);
  EXPECT_EQ(SlotMoves(), fastest) << "the slowest, 2100 s, is out";

  // Equal to slot 5 (500 s), loaded later: slot 5, the older one slot 6.
  WriteBytes("Alice", bytes + Line("Klondike", 500, 99, 1, 1));
  score().OpenAllScore();
  score().FinSort(true, false);
  EXPECT_EQ(score().TopSlot(5).Moves, 99);
  EXPECT_EQ(score().TopSlot(6).Moves, 5);
  EXPECT_EQ(score().TopSlot(20).Moves, 19);
}

TEST_F(RankTest, FinSortsFlagsChooseTheKey) {
  WriteBytes("Alice", Line("Klondike", 30, 300, 1, 1) + Line("Klondike", 20, 400, 1, 1) +
                          Line("Klondike", 10, 500, 1, 1));
  score().OpenAllScore();
  struct Case {
    bool time, moves;
    std::vector<int> ranked;
  };
  for (const Case& c : {Case{false, true, Ids({300, 400, 500})}, Case{true, true, Ids({300, 400, 500})},
                        Case{true, false, Ids({500, 400, 300})}, Case{false, false, Ids({})}}) {
    score().FinSort(c.time, c.moves);
    EXPECT_EQ(SlotMoves(), c.ranked) << c.time << c.moves;
  }
  score().FinSort();
  EXPECT_EQ(score().TopFilled(), 0);
}

TEST_F(RankTest, WhatEachRankingLeavesOut) {
  // Moves name the lines; won flags 1, 0, 2 and -1; scores at and below 0; keys at and below 0.
  WriteBytes("Alice", Line("Klondike", 60, 1, 0, 1) +       // won, score 0
                          Line("Klondike", 70, 2, -3, 1) +  // won, negative score
                          Line("Klondike", 80, 3, 40, 0) +  // lost
                          Line("Klondike", 90, 4, 30, 2) +  // odd flag
                          Line("Klondike", 95, 5, 35, -1) + // odd flag
                          Line("Klondike", 0, 6, 20, 1) +   // won, no time
                          Line("Klondike", -5, -6, 10, 1) + // won, negative time and moves
                          Line("Spider", 50, 7, 25, 1));
  score().OpenAllScore();
  score().Sort();
  EXPECT_EQ(SlotMoves(), Ids({3, 5, 4, 7, 6, -6}));
  score().Sort("", "", 1);
  EXPECT_EQ(SlotMoves(), Ids({5, 4, 7, 6, -6})) << "any flag but 0 is a win here";
  score().Sort("", "", 2);
  EXPECT_EQ(SlotMoves(), Ids({3, 5, 4, 7, 6, -6})) << "only 1 filters";
  score().FinSort(false, true);
  EXPECT_EQ(SlotMoves(), Ids({1, 2, 6, 7})) << "flag exactly 1, moves above 0";
  score().FinSort(true, false);
  EXPECT_EQ(SlotMoves(), Ids({7, 1, 2})) << "time above 0";
  score().Sort("Spider");
  EXPECT_EQ(SlotMoves(), Ids({7}));
  score().Sort("klondike");
  EXPECT_EQ(score().TopFilled(), 0) << "names are exact";
  score().Sort("", "alice");
  EXPECT_EQ(score().TopFilled(), 0);
  score().Sort("Klondike", "Alice");
  EXPECT_EQ(SlotMoves(), Ids({3, 5, 4, 6, -6}));
}

TEST_F(RankTest, EveryRankingStartsFromCleanSlots) {
  score().OpenAllScore();
  for (auto rank : {+[](records::cScore& s) { s.Sort(); }, +[](records::cScore& s) { s.FinSort(true, false); }}) {
    rank(score());
    for (int slot = 0; slot <= 21; ++slot) EXPECT_TRUE(score().TopSlot(slot).IsEmpty()) << slot;
  }

  QByteArray bytes;
  for (int i = 1; i <= 20; ++i) bytes += Line(i <= 2 ? "Spider" : "Klondike", i, i, i, 1, i);
  WriteBytes("Alice", bytes);
  score().OpenAllScore();
  score().Sort();
  ASSERT_EQ(score().TopFilled(), 20);
  score().Sort("Spider");
  EXPECT_EQ(SlotMoves(), Ids({2, 1}));
  for (int slot = 3; slot <= 20; ++slot) EXPECT_EQ(score().TopSlot(slot), ScoreRecord{}) << slot;
  score().FinSort(false, true);
  ASSERT_EQ(score().TopFilled(), 20);
  score().CloseScore();
  EXPECT_EQ(score().TopFilled(), 0);
  EXPECT_TRUE(score().TopSlot(1).IsEmpty());
  EXPECT_TRUE(score().TopSlot(-1).IsEmpty());
  EXPECT_TRUE(score().TopSlot(21).IsEmpty());
}

TEST_F(RankTest, ASlotIsACopyOfTheWholeRecord) {
  WriteBytes("Alice", "\"2026-12-01 10:00:00\",\"Klondike\",\"778\",219600,140,33,1\r\n"
                      "\"   \",\"Spider\",123456789012345,10,20,30,1\r\n");
  score().OpenAllScore();
  score().Sort();
  const ScoreRecord first = score().TopSlot(1);
  EXPECT_EQ(first, score().RecordAt(1));
  EXPECT_EQ(first.GameNo, core::GameNumber(QStringLiteral("778")));
  EXPECT_EQ(first.Player, "Alice");
  const ScoreRecord blank = score().TopSlot(2);
  EXPECT_EQ(blank.Game, "Spider");
  EXPECT_TRUE(blank.Date.IsEmpty()) << "a blank date loads as an empty stamp";
  EXPECT_FALSE(blank.IsEmpty());
}

// A plain pass of every record through the same rules, the reference for the grouped walks.
std::vector<ScoreRecord> PlainSort(const records::cScore& s, const QString& game, const QString& player) {
  std::vector<ScoreRecord> top;
  for (int i = 1; i <= s.ScoreTop(); ++i) {
    ScoreRecord r = s.RecordAt(i);
    if (r.Score <= 0 || (!game.isEmpty() && r.Game != game) || (!player.isEmpty() && r.Player != player))
      continue;
    auto at = std::find_if(top.begin(), top.end(), [&](const ScoreRecord& t) { return t.Score <= r.Score; });
    top.insert(at, std::move(r));
    if (top.size() > 20) top.pop_back();
  }
  top.resize(20);
  return top;
}

TEST_F(RankTest, GroupedWalksRankAsAPlainPassOverEveryRecord) {
  const QStringList& games = kGames;
  const QStringList& players = kPlayers;
  WriteRandomHistory();
  score().OpenAllScore();
  ASSERT_EQ(score().ScoreTop(), 5000);
  auto ranked = [this] {
    std::vector<ScoreRecord> v;
    for (int slot = 1; slot <= 20; ++slot) v.push_back(score().TopSlot(slot));
    return v;
  };
  for (const QString& game : games + QStringList{""}) {
    for (const QString& player : players + QStringList{""}) {
      score().Sort(game, player);
      EXPECT_EQ(ranked(), PlainSort(score(), game, player)) << game.toStdString() << " / " << player.toStdString();
    }
  }
}

// The totals the load keeps for each game and player against a plain sum over every record,
// after one load of all players and after a player's file was added once more.
TEST_F(RankTest, GroupTotalsEqualAPlainSumOverEveryRecord) {
  WriteRandomHistory();
  auto plain = [this](const QString& game, const QString& player) {
    TotalsRecord t;
    for (int i = 1; i <= score().ScoreTop(); ++i) {
      const ScoreRecord r = score().RecordAt(i);
      if ((!game.isEmpty() && r.Game != game) || (!player.isEmpty() && r.Player != player)) continue;
      ++t.Played;
      if (r.Won == 1) ++t.Won;
      t.Score += r.Score;
      t.Moves += r.Moves;
      t.Time += r.Time;
    }
    t.Lost = t.Played - t.Won;
    return t;
  };
  score().OpenAllScore();
  for (int pass = 0; pass < 2; ++pass) {
    for (const QString& game : kGames + QStringList{"Golf"})
      EXPECT_EQ(score().TotalsByGame(game), plain(game, "")) << game.toStdString() << " " << pass;
    for (const QString& player : kPlayers + QStringList{"Eve"})
      EXPECT_EQ(score().TotalsByPlayer(player), plain("", player)) << player.toStdString() << " " << pass;
    EXPECT_EQ(score().TotalsAll(), plain("", ""));
    if (pass == 0) score().OpenScore("Bob");
  }
  EXPECT_EQ(score().ScoreTop(), 6250);
}

}  // namespace
