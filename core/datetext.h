#pragma once
// Dates as the records keep them, written and read in this one place. Files hold
// "yyyy-MM-dd HH:mm:ss", which reads the same under every locale; older files may hold the
// locale's short date, with or without a time, and still read.
#include <QByteArrayView>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>
#include <memory>

namespace core {

// A local wall-clock date and time in whole seconds, with no zone: the value of a result's
// date. Empty for session records; unreadable when a file's text could not be read.
class DateStamp {
 public:
  // A stamp's seconds are its Julian day times kDaySeconds plus its second of the day.
  static constexpr std::int64_t kDaySeconds = 86400;
  // The Julian day that holds these seconds, rounded down before day 0 too. Inline: the score
  // store sorts a million loaded records into their days.
  static constexpr std::int64_t DayOf(std::int64_t seconds) {
    return seconds / kDaySeconds - (seconds % kDaySeconds < 0 ? 1 : 0);
  }
  // The second of its day these seconds fall on, 0 to kDaySeconds - 1.
  static constexpr std::int64_t SecondOfDay(std::int64_t seconds) {
    return seconds - DayOf(seconds) * kDaySeconds;
  }
  // The seconds at which a Julian day starts.
  static constexpr std::int64_t DayStart(std::int64_t day) { return day * kDaySeconds; }

  DateStamp() = default;
  // An invalid date gives an unreadable stamp; an invalid time counts as midnight.
  DateStamp(const QDate& date, const QTime& time);
  static DateStamp FromDateTime(const QDateTime& dt) { return DateStamp(dt.date(), dt.time()); }
  static DateStamp Unreadable();
  // From seconds since the start of Julian day 0, as Seconds gives them.
  static DateStamp FromSeconds(std::int64_t seconds) {
    DateStamp s;
    s.secs_ = seconds;
    return s;
  }

  bool IsEmpty() const { return secs_ == kEmpty; }
  bool IsUnreadable() const { return secs_ == kUnreadable; }
  bool IsValid() const { return secs_ > kUnreadable; }

  // Null for an empty or unreadable stamp.
  QDate Date() const;
  QTime Time() const;
  QDateTime ToDateTime() const;
  // Seconds since the start of Julian day 0; only meaningful when IsValid.
  std::int64_t Seconds() const { return secs_; }
  // The Julian day; only meaningful when IsValid.
  std::int64_t Day() const { return DayOf(secs_); }

  bool operator==(const DateStamp&) const = default;

 private:
  static constexpr std::int64_t kEmpty = std::numeric_limits<std::int64_t>::min();
  static constexpr std::int64_t kUnreadable = kEmpty + 1;
  std::int64_t secs_ = kEmpty;
};

// The written form "yyyy-MM-dd HH:mm:ss"; empty for an invalid date-time.
QString DateText(const QDateTime& dt);
// The written form; empty for an empty or unreadable stamp.
QString DateText(const DateStamp& stamp);
// The written form of platform::Now().
QString NowText();

// Reads the written form (also its date alone) or the locale's short date with or without a
// time (long or short time format). A blank text gives an empty stamp; anything else that
// does not read gives an unreadable one.
DateStamp ReadDate(QStringView text, const QLocale& locale = QLocale());

// Reads a file's dates, UTF-8 bytes, as ReadDate reads them: the written form at once, the
// locale's forms worked out once into their fields, so a million older dates need no parse
// by Qt each. A shape of text (where its digits stand and how many, its other characters) is
// read by a worked-out form only once ReadDate has read one text of it to the same stamp.
// One reader a thread.
class DateReader {
 public:
  explicit DateReader(const QLocale& locale = QLocale());
  ~DateReader();
  DateReader(const DateReader&) = delete;
  DateReader& operator=(const DateReader&) = delete;

  DateStamp Read(QByteArrayView text);
  // Whether Read now reads `text` without Qt's parser: the written form, or a shape known.
  bool ReadsWithoutQt(QByteArrayView text) const;

 private:
  struct Forms;
  std::unique_ptr<Forms> forms_;
};
// As a local QDateTime; invalid when the text does not read.
QDateTime ReadDateTime(const QString& text, const QLocale& locale = QLocale());

// What the windows and the report show of a date, in the given locale. The short date carries
// a four-digit year; empty for an invalid date, an empty or an unreadable stamp.
QString ShortDateText(const QDate& date, const QLocale& locale = QLocale());
QString ShortDateText(const DateStamp& stamp, const QLocale& locale = QLocale());
// The general date: the short date and the long time without a zone name; the date alone at
// exactly midnight.
QString GeneralDateText(const QDateTime& dt, const QLocale& locale = QLocale());
QString GeneralDateText(const DateStamp& stamp, const QLocale& locale = QLocale());

}  // namespace core
