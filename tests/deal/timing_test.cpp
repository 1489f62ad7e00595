// Elapsed time of the running game, the duration text and the proposed game numbers.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTimeZone>
#include <set>

#include "engine/mfunc_time.h"
#include "platform/clock.h"
#include "tests/deal/flowfixture.h"

namespace {

using dealtest::FlowTest;
namespace mFunc = engine::mFunc;

class ClockTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    engine::mGen::InitTable(*ctx);
    platform::SetClock([this] { return now; });
  }
  void TearDown() override {
    platform::SetClock({});
    QLocale::setDefault(QLocale::c());
    FlowTest::TearDown();
  }
  void StartAt(const QDateTime& t) {
    now = t;
    ASSERT_TRUE(engine::mGen::StartGame(*ctx, "Rows", 1));
  }
  QDateTime now = QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0));
};

TEST_F(ClockTest, ElapsedSecondsCountsFromTheStoredStart) {
  EXPECT_EQ(mFunc::ElapsedSeconds(*ctx), 0);  // no game
  StartAt(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
  now = now.addMSecs(125'900);
  EXPECT_EQ(mFunc::ElapsedSeconds(*ctx), 125);
  // The player's regional settings change: the stored start is not read back from text.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(mFunc::ElapsedSeconds(*ctx), 125);
  now = now.addSecs(-1000);  // the clock was set back before the start
  EXPECT_EQ(mFunc::ElapsedSeconds(*ctx), 0);
  now = now.addYears(200);
  EXPECT_EQ(mFunc::ElapsedSeconds(*ctx), std::numeric_limits<std::int32_t>::max());
  engine::mGen::EndGame(*ctx, 0);
  EXPECT_EQ(mFunc::ElapsedSeconds(*ctx), 0);
}

TEST_F(ClockTest, DaylightSavingChangesDoNotBendTheTime) {
  const QTimeZone berlin("Europe/Berlin");
  if (!berlin.isValid()) GTEST_SKIP() << "no time zone data";
  // Spring: 01:30 CET to 03:30 CEST is one hour of play.
  StartAt(QDateTime(QDate(2026, 3, 29), QTime(1, 30), berlin));
  now = QDateTime(QDate(2026, 3, 29), QTime(3, 30), berlin);
  EXPECT_EQ(mFunc::ElapsedSeconds(*ctx), 3600);
  // Autumn: 02:30 CEST to the second 02:30 (CET) is one hour too.
  const QDateTime firstHalfPast = QDateTime::fromSecsSinceEpoch(
      QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toSecsSinceEpoch(), berlin);
  StartAt(firstHalfPast);
  now = firstHalfPast.addSecs(3600);
  EXPECT_EQ(now.time(), QTime(2, 30));
  EXPECT_EQ(mFunc::ElapsedSeconds(*ctx), 3600);
}

TEST(FormatDuration, WholeHoursAndTwoDigitMinutesAndSeconds) {
  const std::vector<std::pair<std::int32_t, const char*>> cases = {
      {0, "0:00:00"},          {59, "0:00:59"},       {3599, "0:59:59"},
      {3600, "1:00:00"},       {3725, "1:02:05"},     {86399, "23:59:59"},
      {86400, "24:00:00"},     {216000, "60:00:00"},  {219600, "61:00:00"},
      {-1, "0:00:00"},         {-219600, "0:00:00"},
      {std::numeric_limits<std::int32_t>::max(), "596523:14:07"},
  };
  for (const auto& [s, text] : cases) EXPECT_EQ(mFunc::FormatDuration(s), text) << s;
}

// The proposed numbers of a fresh context at a fixed moment: the generator's mix and step
// are the deal's, and a change to them changes these.
TEST_F(FlowTest, RandomGameNumbersOfAFixedMomentStayTheSame) {
  platform::SetClock([] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()); });
  std::vector<std::int64_t> got;
  for (int range : {15, 15, 6, 3}) got.push_back(mFunc::RandomGameNumber(*ctx, range));
  platform::SetClock({});
  EXPECT_EQ(got, (std::vector<std::int64_t>{544112979393219, 298935749982445, 597424, 51}));
}

TEST_F(FlowTest, RandomGameNumberStaysInItsRangeAndOffTheDealsGenerator) {
  platform::SetClock([] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); });  // one frozen ms
  const std::uint64_t dealState = ctx->Rnd.State();
  for (int range : {0, 1, 2, 6, 15}) {
    SCOPED_TRACE(range);
    std::int64_t limit = 1;
    for (int i = 0; i < range; ++i) limit *= 10;
    std::set<std::int64_t> seen;
    for (int i = 0; i < 300; ++i) {
      const std::int64_t n = mFunc::RandomGameNumber(*ctx, range);
      EXPECT_GE(n, 1);
      EXPECT_LE(n, range == 0 ? 1 : limit - 1);
      seen.insert(n);
    }
    if (range == 1) {
      EXPECT_EQ(seen.size(), 9u);  // every number 1 to 9 comes up
    }
    if (range == 15) {
      EXPECT_GT(seen.size(), 295u);  // calls within one millisecond differ
      EXPECT_GT(*seen.rbegin(), 100'000'000'000'000);  // the whole range is used
    }
  }
  EXPECT_EQ(ctx->Rnd.State(), dealState);
  // The range comes from the option.
  data().SetRangeIndex(2);
  for (int i = 0; i < 50; ++i) EXPECT_LT(mFunc::RandomGameNumber(*ctx), 100);
  platform::SetClock({});
}

}  // namespace
