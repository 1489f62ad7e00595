// Every game of the catalogue played through the mouse's entry points by the random player,
// three deals each (one in the sanitizer tree, where each checked step costs far more), with the
// table checked after every action.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/catalogue/catalogue_fixture.h"
#include "tests/core/cdata_fixture.h"
#include "tests/play/catalogueplay.h"

namespace {

#ifdef DECKMOOR_SANITIZED_BUILD
constexpr std::uint64_t kDeals = 1;
#else
constexpr std::uint64_t kDeals = 3;
#endif

const std::vector<QString>& AllNames() { return CatalogueTest::AllNames(); }

class EveryGame : public DataTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ctx = playtest::CatalogueContext(view);
  }
  void TearDown() override {
    ctx.reset();
    DataTest::TearDown();
  }
  playtest::PlayView view;
  std::unique_ptr<engine::EngineContext> ctx;
};

TEST_P(EveryGame, PlaysItsDealsThroughTheMouse) {
  const int index = GetParam();
  const QString name = AllNames()[static_cast<std::size_t>(index)];
  for (std::uint64_t deal = 0; deal < kDeals; ++deal) {
    const std::uint64_t seed = static_cast<std::uint64_t>(index) * 1000 + deal;
    const std::int64_t number = static_cast<std::int64_t>(1 + (seed * 7919) % 1000000);
    const playtest::PlayoutReport r = playtest::PlayOut(*ctx, view, name, number, seed);
    ASSERT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_TRUE(view.messages.isEmpty()) << view.messages.join("; ").toStdString();
  }
}

// Some deals are won by their own first pass: Autoplay sends every card home before the
// player moves. The won dialog opens once, inside the start, and the game ends as won.
TEST_F(EveryGame, ADealCanBeWonByItsFirstPass) {
  data().SetAutoplay(1);
  ASSERT_TRUE(engine::mGen::StartGame(*ctx, "Treasure Island", core::GameNumber(418273042)));
  EXPECT_EQ(view.wonDialogs, 1);
  EXPECT_FALSE(ctx->GameRunning());
  EXPECT_EQ(ctx->oArray.TotalGoalCards(), 52);
  const playtest::PlayoutReport r = playtest::PlayOut(*ctx, view, "Treasure Island", 418273042, 7700047);
  EXPECT_TRUE(r.failure.empty()) << r.failure;
}

std::string CaseName(const ::testing::TestParamInfo<int>& info) {
  QString n = AllNames()[static_cast<std::size_t>(info.param)];
  n.replace(QRegularExpression("[^A-Za-z0-9]"), "");
  return std::to_string(info.param) + "_" + n.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryGame,
                         ::testing::Range(0, static_cast<int>(AllNames().size())), CaseName);

}  // namespace
