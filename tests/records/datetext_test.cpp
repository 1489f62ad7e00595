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
    const DateStamp bytes = core::DateReader(locale).Read(QByteArrayView(c.text));
    EXPECT_EQ(text, bytes) << c.locale << " " << c.text;
    if (c.expected.isValid()) {
      EXPECT_EQ(text.ToDateTime(), c.expected) << c.locale << " " << c.text;
    } else {
      EXPECT_TRUE(text.IsUnreadable()) << c.locale << " " << c.text;
    }
  }
}

// A reader works each locale's forms out once and reads a shape of text by them once ReadDate
// has read one text of it alike. The dates are the older files' general date and its
// short-time and two-digit-year variants, over every hour (12 AM and 12 PM), one- and
// two-digit days and months, the years the two-digit window turns at and midnight, in locales
// with AM/PM before or after the time, quoted words, non-Latin letters and a blank before a
// word: each is read by a worked-out form in the end, to ReadDate's stamp. Month names
// ("C") are left to Qt; a locale's own digits ("ar_EG") are worked out too.
TEST(DateText, AReaderReadsEveryLocaleFormAsReadDateDoes) {
  const QDate days[] = {QDate(2021, 1, 7),  QDate(2021, 12, 17), QDate(1999, 10, 3),
                        QDate(2029, 2, 28), QDate(2030, 11, 30), QDate(2024, 2, 29)};
  for (const char* name :
       {"C", "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "ar_EG", "hu_HU",
        "bg_BG", "fi_FI", "nl_NL", "el_GR", "en_CA", "th_TH", "es_ES"}) {
    const QLocale locale(QString::fromLatin1(name));
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    core::DateReader reader(locale);
    const bool plain = qstrcmp(name, "C") != 0;
    std::vector<std::pair<QByteArray, DateStamp>> read;
    for (const QDate& day : days) {
      for (int hour = 0; hour < 24; ++hour) {
        // In UTC: no local zone skips an hour of it.
        const QDateTime at(day, QTime(hour, hour * 7 % 60, hour % 3 == 0 ? 0 : 59 - hour), Qt::UTC);
        for (const QString& text :
             {core::GeneralDateText(at, locale), locale.toString(at, shortDate + ' ' + shortTime),
              core::ShortDateText(day, locale), locale.toString(day, shortDate)}) {
          const DateStamp expected = core::ReadDate(QStringView(text), locale);
          ASSERT_TRUE(expected.IsValid()) << name << " " << text.toStdString();
          read.emplace_back(text.toUtf8(), expected);
        }
      }
    }
    for (const auto& [bytes, expected] : read)
      EXPECT_EQ(reader.Read(bytes), expected) << name << " " << bytes.constData();
    for (const auto& [bytes, expected] : read) {
      EXPECT_EQ(reader.ReadsWithoutQt(bytes), plain) << name << " " << bytes.constData();
      EXPECT_EQ(reader.Read(bytes), expected) << name << " " << bytes.constData();
    }
  }
}

// An older date is a wall-clock time with no zone: a time the local zone skips at the change to
// summer time reads as written (a local reading refused it, and the result lost its date).
TEST(DateText, AnOlderDateInTheHourSummerTimeSkipsReadsAsWritten) {
  const QByteArray oldZone = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");  // a rule, so no zone file is needed
  const QLocale us(QStringLiteral("en_US"));
  const DateStamp expected(QDate(2021, 3, 28), QTime(2, 30, 0));
  EXPECT_EQ(core::ReadDate(QStringView(u"3/28/2021 2:30:00 AM"), us), expected);
  core::DateReader reader(us);
  EXPECT_EQ(reader.Read("3/27/2021 2:30:00 AM"), DateStamp(QDate(2021, 3, 27), QTime(2, 30, 0)));
  EXPECT_EQ(reader.Read("3/28/2021 2:30:00 AM"), expected);
  if (hadZone)
    qputenv("TZ", oldZone);
  else
    qunsetenv("TZ");
}

TEST(DateText, BlankIsEmptyAndAStampKeepsDayAndTime) {
  EXPECT_TRUE(core::ReadDate(QStringView(u"  ")).IsEmpty());
  EXPECT_TRUE(core::DateReader().Read(QByteArrayView("")).IsEmpty());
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
      ASSERT_EQ(core::DateReader().Read(QByteArrayView(text)), DateStamp(d, t)) << text.constData();
    }
  }
  for (const char* wrong : {"2023-02-29 10:00:00", "1900-02-29", "0000-01-01", "2024-04-31",
                            "2024-00-10", "2024-13-01", "2024-01-00", "2024-01-32 00:00:00",
                            "2024-01-01 24:00:00", "2024-01-01 23:60:00", "2024-01-01 23:59:60"})
    EXPECT_TRUE(core::DateReader().Read(QByteArrayView(wrong)).IsUnreadable()) << wrong;
}

}  // namespace

namespace {

// Every locale Qt knows reads its own general date back to the second, by ReadDate and by a
// reader, which reads each text twice: the second time by the form it worked out. The times
// are a morning, an afternoon and the seconds either side of midnight, in the 1990s and 2030s.
// Qt reads some of them in no form (digits beyond the first 65,536 characters, as Adlam's, and
// some day-part words): there the worked-out form reads alone.
TEST(DateText, EveryLocaleReadsItsOwnGeneralDateBack) {
  const QDateTime times[] = {QDateTime(QDate(1999, 3, 4), QTime(9, 2, 3)),
                             QDateTime(QDate(2031, 11, 28), QTime(15, 42, 7)),
                             QDateTime(QDate(1996, 1, 1), QTime(0, 0, 1)),
                             QDateTime(QDate(2034, 12, 31), QTime(23, 59, 59))};
  QStringList failed;
  const QList<QLocale> locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  for (const QLocale& locale : locales) {
    core::DateReader reader(locale);
    bool good = true;
    for (const QDateTime& at : times) {
      const QString text = core::GeneralDateText(at, locale);
      const DateStamp expected = DateStamp::FromDateTime(at);
      const DateStamp read = core::ReadDate(QStringView(text), locale);
      const DateStamp first = reader.Read(text.toUtf8());
      const DateStamp second = reader.Read(text.toUtf8());
      // Only a date with month names ("C") is left to Qt; every locale's own digits and
      // day-part words are read by the form worked out.
      const bool named = locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("MMM"));
      if (reader.ReadsWithoutQt(text.toUtf8()) == named) {
        good = false;
        ADD_FAILURE() << locale.name().toStdString() << " " << text.toStdString()
                      << (named ? " read without Qt" : " left to Qt");
      }
      if (read != expected || first != expected || second != expected) {
        good = false;
        ADD_FAILURE() << locale.name().toStdString() << " " << text.toStdString();
      }
    }
    if (!good) failed << locale.name();
  }
  EXPECT_TRUE(failed.isEmpty()) << failed.size() << " of " << locales.size() << " locales: "
                                << failed.join(' ').toStdString();
}

}  // namespace

namespace {

// A zone taken out of a locale's time takes its brackets and what parts it from the time with
// it: no "()" (fa_IR, "H:mm:ss (t)"), no "[]", no comma left at the end (sq_AL, "h:mm:ss AP, t"),
// no blank before the time ("t HH:mm:ss"); a quoted word keeps its letters ("'Klock' H.mm:ss (t)").
TEST(DateText, TheGeneralDateShowsNoTraceOfTheZone) {
  const QDateTime at(QDate(2026, 12, 17), QTime(12, 31, 35));
  auto general = [&at](const char* name) {
    return core::GeneralDateText(at, QLocale(QString::fromLatin1(name)));
  };
  EXPECT_EQ(general("fa_IR"), u"۲۰۲۶/۱۲/۱۷ ۱۲:۳۱:۳۵"_qs);
  EXPECT_EQ(general("sq_AL"), "17.12.2026 12:31:35 E PASDITES");
  EXPECT_EQ(general("en_US"), "12/17/2026 12:31:35 PM");
  EXPECT_TRUE(general("nds_DE").contains(QLatin1String("Klock 12.31:35"))) << general("nds_DE").toStdString();
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const QString text = core::GeneralDateText(at, locale);
    EXPECT_FALSE(text.contains(QLatin1String("()")) || text.contains(QLatin1String("[]")) ||
                 text.endsWith(QLatin1Char(',')) || text.contains(QLatin1String("  ")) ||
                 text != text.trimmed())
        << locale.name().toStdString() << " " << text.toStdString();
  }
}

}  // namespace
