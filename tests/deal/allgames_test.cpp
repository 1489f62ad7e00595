// Every game of the catalogue, started the way the program starts it and dealt for three
// numbers: every card in one slot or off the table, the model and the cards' slots agreeing,
// each cell's piles within the definition, Kings at the bottom where the game moves them, and
// the same number dealing the same table.
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "engine/mgen.h"
#include "tests/deal/flowfixture.h"
#include "tests/engine/tablecheck.h"

namespace {

using core::GameNumber;
using dealtest::FlowTest;

class AllGamesTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    ctx->Flow.Links.RegisterGames = catalogue::RegisterGames;
    ctx->Flow.Links.SetupLayout = catalogue::SetupLayout;
    engine::mGen::InitTable(*ctx);
  }

  // Checks the dealt table (tests/engine/tablecheck.h) and against the definition; returns the
  // cards on the table.
  int CheckTable(const QString& name) {
    const std::string fault = enginetest::TableFault(*ctx);
    EXPECT_TRUE(fault.empty()) << name.toStdString() << ": " << fault;
    const engine::cGames& g = ctx->oGames;
    const engine::cArray& a = ctx->oArray;
    for (int c = 0; c < 5; ++c)
      for (int p = 0; p < 26; ++p) {
        const int top = a.GetTop(c, p);
        if (top < 0) continue;
        // Cards only on piles the definition has (the nine-pile shapes use piles 0 to 8).
        EXPECT_LT(p, std::max<int>(g.Piles(c), c == 0 ? 9 : 0)) << name.toStdString() << " cell " << c;
        if (c == engine::kGoal) {
          EXPECT_EQ(top, 0) << "the deal puts one base card per foundation";
        }
      }
    int onTable = 0;
    for (int id = 0; id < a.TotalCards(); ++id) {
      const auto& s = ctx->Cards[id];
      // Only StockType 2 leaves cards off the table: suits 2 and 3.
      if (!s.OnTable()) {
        EXPECT_TRUE(g.StockType() == 2 && s.Suit >= 2) << name.toStdString() << " card " << id;
      }
      onTable += s.OnTable() ? 1 : 0;
    }
    // The waste got one card per dealt waste pile; the reserve its rows.
    for (int w = 0; w < g.Cards(engine::kWaste); ++w) EXPECT_EQ(a.GetTop(engine::kWaste, w), 0);
    const int R = g.Piles(engine::kRes);
    for (int p = 0; p < R; ++p) {
      const int expected = (g.Cards(engine::kRes) - p + R - 1) / R;
      EXPECT_EQ(a.GetTop(engine::kRes, p) + 1, expected) << name.toStdString() << " reserve " << p;
    }
    if (g.MoveKings()) {
      for (int p = 0; p < g.Piles(engine::kHome); ++p) {
        bool other = false;
        for (int pos = 0; pos <= a.GetTop(engine::kHome, p); ++pos) {
          const bool king = ctx->Cards[a.GetPicID(engine::kHome, p, pos)].Num == 12;
          EXPECT_FALSE(king && other) << name.toStdString() << " pile " << p;
          other = other || !king;
        }
      }
    }
    return onTable;
  }

  std::vector<std::int64_t> SnapshotOf() const { return Snapshot(); }
};

TEST_F(AllGamesTest, EveryGameDealsConsistentlyForThreeNumbers) {
  ASSERT_EQ(data().TotalGames(), 350);
  const std::vector<GameNumber> numbers = {GameNumber(1), GameNumber(999999999999999),
                                           GameNumber(QStringLiteral("12"))};
  for (int sid = 1; sid <= data().TotalGames(); ++sid) {
    const QString name = data().GetGame(sid);
    for (const GameNumber& n : numbers) {
      ASSERT_TRUE(engine::mGen::StartGame(*ctx, name, n)) << name.toStdString();
      ASSERT_EQ(data().CurGName(), name);
      ASSERT_TRUE(data().GameRunning());
      const int onTable = CheckTable(name);
      EXPECT_GT(onTable, 0) << name.toStdString();
      if (HasFailure()) {
        ADD_FAILURE() << name.toStdString() << " number " << n.Text().toStdString();
        return;
      }
    }
    // The same number deals the same table.
    const auto last = Snapshot();
    ASSERT_TRUE(engine::mGen::StartGame(*ctx, name, GameNumber(QStringLiteral("12"))));
    EXPECT_EQ(Snapshot(), last) << name.toStdString();
  }
  // Every game but the last was stored as lost when the next one started.
  EXPECT_EQ(score.calls.size(), 2u * (350u * 4u - 1u));
}

}  // namespace
