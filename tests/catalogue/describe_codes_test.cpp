// Every rule code a catalogue row uses has words (engine/describe.h), so no rules page can meet
// a code it has nothing to say for; and a code the engine does not know has none.
#include <gtest/gtest.h>

#include <QStringList>

#include "engine/describe.h"
#include "engine/rulecodes.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace {

namespace describe = engine::describe;

// Adds nothing to CatalogueTest; the tests below use its AllNames, Setup and games.
class DescribeCodesTest : public CatalogueTest {};

// A describe function returns a null QString when it has no words for a code, and an empty one
// when it knows the code but has nothing to tell, so only null counts as missing here.
TEST_F(DescribeCodesTest, EveryCodeOfEveryRowHasWords) {
  for (const QString& name : AllNames()) {
    // ASSERT stops the whole test at the first row that will not load, so the rows after it go
    // unchecked.
    ASSERT_TRUE(Setup(name)) << name.toStdString();
    const engine::cGames& g = games;
    QStringList missing;
    // Records the label of each code whose words come back null; empty words pass.
    auto need = [&](const char* code, const QString& words) {
      if (words.isNull()) missing << code;
    };
    need("tableau Order", describe::BuildOrder(g.Order(engine::kHome)));
    need("MultiOrder", describe::BuildOrder(g.MultiOrder()));
    // Each foundation pile is asked on its own because the order can differ per pile; with
    // GoalUpDown the second half of the piles builds down in suit.
    for (int p = 0; p < g.Piles(engine::kGoal); ++p)
      need("foundation Order", describe::BuildOrder(g.Order(engine::kGoal, p)));
    need("GoalType", describe::FoundationBase(g.GoalType(), g.Cards(engine::kGoal)));
    need("StockMove/StockType", describe::StockPress(g.StockMove(), g.StockType()));
    need("StockType", describe::StockContent(g.StockType()));
    need("StockNum/RedealType/Redeals",
         describe::Redeals(g.StockNum(), g.RedealType(), g.Redeals()));
    need("EmptyFillType", describe::EmptyFill(g.EmptyFillType(), g.GameType()));
    need("AutoFill", describe::AutoFill(g.AutoFill()));
    need("GameType (moves)", describe::Moves(g.GameType()));
    need("GameType (foundations)", describe::FoundationPlay(g.GameType()));
    need("GameType (goal)", describe::Win(g.GameType()));
    need("ResNum", describe::Reserve(g.ResNum()));
    need("SuitType", describe::Suits(g.SuitType()));
    // The deal patterns are a table indexed by the code; the page tells the dealt table.
    if (g.HomeType() < 0 || g.HomeType() >= engine::HomeType::kCount) missing << "HomeType";
    // EXPECT rather than ASSERT, so every row is reported, each with all of its missing labels
    // joined.
    EXPECT_TRUE(missing.isEmpty())
        << name.toStdString() << ": no words for " << missing.join(", ").toStdString();
  }
}

TEST(DescribeCodes, ACodeTheEngineDoesNotKnowHasNoWords) {
  // BuildOrder(19) has words in the next test, while 20 and -1 both come back null.
  EXPECT_TRUE(describe::BuildOrder(20).isNull());
  EXPECT_TRUE(describe::BuildOrder(-1).isNull());
  EXPECT_TRUE(describe::FoundationBase(99, 0).isNull());
  EXPECT_TRUE(describe::StockPress(1, 3).isNull());
  EXPECT_TRUE(describe::Redeals(engine::StockNum::kRedeals, 7, 1).isNull());
  EXPECT_TRUE(describe::EmptyFill(5, 0).isNull());
  EXPECT_TRUE(describe::Moves(7).isNull());
  EXPECT_TRUE(describe::FoundationPlay(7).isNull());
  // Known codes with nothing to tell are empty, not missing.
  EXPECT_FALSE(describe::BuildOrder(0).isNull());
  EXPECT_TRUE(describe::BuildOrder(0).isEmpty());
  EXPECT_FALSE(describe::Moves(engine::GameType::kPlain).isNull());
}

TEST(DescribeCodes, WordsFollowTheRules) {
  struct Case {
    QString words, expected;
  };
  // Exact sentences, so any change of wording or code mapping shows as a failed EXPECT_EQ.
  const Case cases[] = {
      {describe::BuildOrder(1), "down in the same suit"},
      {describe::BuildOrder(6), "up or down in alternating colours"},
      {describe::BuildOrder(12), "up or down regardless of suit"},
      {describe::BuildOrder(19), "up in a different suit"},
      {describe::BuildOrder(9), "with any card on any card"},
      {describe::StockPress(engine::StockMove::kThree, engine::StockType::kFaceDown),
       "A click on the stock turns three cards onto the waste."},
      // Any StockMove but the named ones turns one card.
      {describe::StockPress(3, engine::StockType::kTwoSuits),
       "A click on the stock turns one card onto the waste."},
      {describe::Redeals(engine::StockNum::kNone, engine::RedealType::kWasteToStock, -1),
       "There is no redeal."},
      {describe::Redeals(engine::StockNum::kRedeals, engine::RedealType::kWasteToStock, 0),
       "There is no redeal."},
      {describe::Redeals(engine::StockNum::kRedeals, engine::RedealType::kGatherTableau, 2),
       "The tableau may be gathered and dealt again 2 times. Click the empty stock to redeal."},
      {describe::EmptyFill(engine::EmptyFill::kKing, engine::GameType::kRunLimitedBelowBase),
       "An empty tableau pile may be filled only with a card one rank below the foundation base."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.words, c.expected);
  // A face-up stock is played from, never clicked.
  const QString faceUp =
      describe::StockPress(engine::StockMove::kDealRow, engine::StockType::kFaceUp);
  // Only fragments are checked, so the rest of the face-up sentence may vary.
  EXPECT_TRUE(faceUp.contains("its top card is played")) << faceUp.toStdString();
  EXPECT_TRUE(faceUp.contains("a click on the stock deals nothing")) << faceUp.toStdString();
}

}  // namespace
