#include "core/datetext.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/support/qtprint.h"

namespace {

using core::DateStamp;

TEST(DateText, WritesTheSameFormUnderEveryLocale) {
  const QDateTime when(QDate(2026, 12, 4), QTime(9, 5, 3));
  const QLocale old;
  for (const char* name : {"C", "en_US", "de_DE", "ar_EG", "fa_IR"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    EXPECT_EQ(core::DateText(when), "2026-12-04 09:05:03") << name;
  }
  QLocale::setDefault(old);
  EXPECT_EQ(core::DateText(QDateTime()), "");
  EXPECT_EQ(core::DateText(DateStamp()), "");
  EXPECT_EQ(core::DateText(DateStamp::Unreadable()), "");
}

TEST(DateText, NowTextFollowsTheSettableClock) {
  platform::SetClock([] { return QDateTime(QDate(2027, 1, 2), QTime(0, 0, 0)); });
  EXPECT_EQ(core::NowText(), "2027-01-02 00:00:00");
  platform::SetClock({});
}

struct ReadCase {
  const char* locale;
  const char* text;
  QDateTime expected;  // invalid: unreadable
};

TEST(DateText, ReadsTheWrittenFormAndTheLocalesShortDate) {
  const QDate dec14(2026, 12, 14);
  const QDateTime late(dec14, QTime(23, 59, 0));
  const QDateTime midnight(dec14, QTime(0, 0, 0));
  const ReadCase cases[] = {
      {"C", "2026-12-14 23:59:00", late},
      {"de_DE", "2026-12-14 23:59:00", late},
      {"en_US", "2026-12-14", midnight},
      {"en_US", "12/14/2026 11:59:00 PM", late},
      {"en_US", "12/14/2026 11:59 PM", late},
      {"en_US", "12/14/2026", midnight},
      {"en_US", "12/14/26 11:59:00 PM", late},
      {"en_US", "12/14/29", QDateTime(QDate(2029, 12, 14), QTime(0, 0))},
      {"en_US", "12/14/30", QDateTime(QDate(1930, 12, 14), QTime(0, 0))},
      {"de_DE", "14.12.26 23:59:00", late},
      {"de_DE", "14.12.2026 23:59", late},
      {"de_DE", "14.12.2026", midnight},
      {"en_GB", "14/12/2026 23:59:00", late},
      {"C", "2026-02-30 10:00:00", QDateTime()},
      {"C", "2026-12-14 24:00:00", QDateTime()},
      {"en_US", "14.12.2026", QDateTime()},
      {"de_DE", "yesterday", QDateTime()},
      {"C", "2026-12-14T23:59:00", QDateTime()},
  };
  for (const ReadCase& c : cases) {
    const QLocale locale(QString::fromLatin1(c.locale));
    const DateStamp text = core::ReadDate(QStringView(QString::fromUtf8(c.text)), locale);
    const DateStamp bytes = core::ReadDate(QByteArrayView(c.text), locale);
    EXPECT_EQ(text, bytes) << c.locale << " " << c.text;
    if (c.expected.isValid()) {
      EXPECT_EQ(text.ToDateTime(), c.expected) << c.locale << " " << c.text;
    } else {
      EXPECT_TRUE(text.IsUnreadable()) << c.locale << " " << c.text;
    }
  }
}

TEST(DateText, BlankIsEmptyAndAStampKeepsDayAndTime) {
  EXPECT_TRUE(core::ReadDate(QStringView(u"  ")).IsEmpty());
  EXPECT_TRUE(core::ReadDate(QByteArrayView("")).IsEmpty());
  const DateStamp s(QDate(1999, 12, 31), QTime(23, 59, 59));
  EXPECT_EQ(s.Date(), QDate(1999, 12, 31));
  EXPECT_EQ(s.Time(), QTime(23, 59, 59));
  EXPECT_EQ(core::ReadDate(QStringView(core::DateText(s))), s);
  EXPECT_FALSE(DateStamp(QDate(), QTime(1, 0)).IsValid());
  EXPECT_EQ(core::ReadDateTime("nonsense"), QDateTime());
}

// Days round down on both sides of Julian day 0; the score store's day sums and the log's and
// report's day windows all count on it.
TEST(DateText, AStampsDayRoundsDownAndItsSecondOfDayStaysInTheDay) {
  constexpr std::int64_t k = DateStamp::kDaySeconds;
  struct Case {
    std::int64_t seconds, day, second;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{k - 1, 0, k - 1}, Case{k, 1, 0}, Case{-1, -1, k - 1},
                        Case{-k, -1, 0}, Case{-k - 1, -2, k - 1}}) {
    EXPECT_EQ(DateStamp::DayOf(c.seconds), c.day) << c.seconds;
    EXPECT_EQ(DateStamp::SecondOfDay(c.seconds), c.second) << c.seconds;
    EXPECT_EQ(DateStamp::DayStart(c.day) + c.second, c.seconds) << c.seconds;
  }
  const DateStamp s(QDate(2024, 2, 29), QTime(23, 59, 59));
  EXPECT_EQ(s.Day(), QDate(2024, 2, 29).toJulianDay());
  EXPECT_EQ(DateStamp::FromSeconds(s.Seconds() + 1).Date(), QDate(2024, 3, 1));
}

// The written form is read without a QDate: every day of the years where the calendar's rules
// change (centuries, leap years) and the edges of the four-digit years stamp as QDate does.
TEST(DateText, TheWrittenFormStampsEachDayAsTheCalendarDoes) {
  for (const int year : {1, 4, 100, 1600, 1899, 1900, 1970, 2000, 2024, 2100, 9999}) {
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
      const QTime t(year % 24, 59, year % 60);
      const QByteArray text = QDateTime(d, t).toString("yyyy-MM-dd HH:mm:ss").toLatin1();
      ASSERT_EQ(core::ReadDate(QByteArrayView(text)), DateStamp(d, t)) << text.constData();
    }
  }
  for (const char* wrong : {"2023-02-29 10:00:00", "1900-02-29", "0000-01-01", "2024-04-31",
                            "2024-00-10", "2024-13-01", "2024-01-00", "2024-01-32 00:00:00",
                            "2024-01-01 24:00:00", "2024-01-01 23:60:00", "2024-01-01 23:59:60"})
    EXPECT_TRUE(core::ReadDate(QByteArrayView(wrong)).IsUnreadable()) << wrong;
}

}  // namespace
