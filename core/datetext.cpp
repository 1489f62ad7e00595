#include "core/datetext.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/clock.h"

namespace core {
namespace {

// The Julian day of a valid Gregorian date of years 1 to 9999, as QDate counts it, without
// building one: a score file's dates are read a million at a time.
std::int64_t JulianDay(int y, int m, int d) {
  // From a year that starts in March, so the leap day is the year's last.
  const int a = m <= 2 ? 1 : 0;
  const std::int64_t year = y + 4800 - a;
  const int month = m + 12 * a - 3;
  return d + (153 * month + 2) / 5 + 365 * year + year / 4 - year / 100 + year / 400 - 32045;
}

// "dddd-dd-dd" or "dddd-dd-dd dd:dd:dd" on ASCII bytes; false when the text has another shape.
bool ReadWrittenForm(const char* p, qsizetype n, DateStamp& out) {
  if (n != 10 && n != 19) return false;
  auto digits = [p](int at, int count, int& v) {
    v = 0;
    for (int i = at; i < at + count; ++i) {
      if (p[i] < '0' || p[i] > '9') return false;
      v = v * 10 + (p[i] - '0');
    }
    return true;
  };
  int y, mo, d, h = 0, mi = 0, s = 0;
  if (!digits(0, 4, y) || p[4] != '-' || !digits(5, 2, mo) || p[7] != '-' || !digits(8, 2, d))
    return false;
  if (n == 19 && (p[10] != ' ' || !digits(11, 2, h) || p[13] != ':' || !digits(14, 2, mi) ||
                  p[16] != ':' || !digits(17, 2, s)))
    return false;
  static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
  // Four digits: years 1 to 9999, which QDate reads the same way; it has no year 0.
  if (y == 0 || mo < 1 || mo > 12 || d < 1 || d > kMonthDays[mo - 1] ||
      (mo == 2 && d == 29 && !leap) || h > 23 || mi > 59 || s > 59) {
    out = DateStamp::Unreadable();
    return true;
  }
  out = DateStamp::FromSeconds(DateStamp::DayStart(JulianDay(y, mo, d)) + h * 3600 + mi * 60 + s);
  return true;
}

QString WithoutZone(QString format) {
  // One a thread: the score files are read on several at once.
  static thread_local const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
  return format.remove(zone).trimmed();
}

// Windows reads two-digit years into 1930 to 2029; Qt into the 1900s.
QDate TwoDigitYearWindow(QDate d) { return d.year() < 1930 ? d.addYears(100) : d; }

// The locale's short date with a four-digit year, as the desktop that wrote the older files
// shows it (Qt's own short formats often keep two digits).
QString FullYearShortDate(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1String("yyyy")) && format.contains(QLatin1String("yy")))
    format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

DateStamp ReadLocaleForm(const QString& text, const QLocale& locale) {
  const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
  QStringList dates;
  const bool twoDigitYear =
      !shortDate.contains(QLatin1String("yyyy")) && shortDate.contains(QLatin1String("yy"));
  // A four-digit year first: the usual short date of the system that wrote the older files.
  if (twoDigitYear) dates << QString(shortDate).replace(QLatin1String("yy"), QLatin1String("yyyy"));
  dates << shortDate;
  const QStringList times = {WithoutZone(locale.timeFormat(QLocale::LongFormat)),
                             WithoutZone(locale.timeFormat(QLocale::ShortFormat))};
  for (int i = 0; i < dates.size(); ++i) {
    const bool fixYear = twoDigitYear && i == dates.size() - 1;
    for (const QString& t : times) {
      const QDateTime dt = locale.toDateTime(text, dates[i] + QLatin1Char(' ') + t);
      if (dt.isValid())
        return DateStamp(fixYear ? TwoDigitYearWindow(dt.date()) : dt.date(), dt.time());
    }
    const QDate d = locale.toDate(text, dates[i]);
    if (d.isValid()) return DateStamp(fixYear ? TwoDigitYearWindow(d) : d, QTime(0, 0));
  }
  return DateStamp::Unreadable();
}

}  // namespace

DateStamp::DateStamp(const QDate& date, const QTime& time) {
  if (!date.isValid()) {
    secs_ = kUnreadable;
    return;
  }
  const int ofDay = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
  secs_ = DayStart(date.toJulianDay()) + ofDay;
}

DateStamp DateStamp::Unreadable() {
  DateStamp s;
  s.secs_ = kUnreadable;
  return s;
}

QDate DateStamp::Date() const {
  if (!IsValid()) return QDate();
  return QDate::fromJulianDay(Day());
}

QTime DateStamp::Time() const {
  if (!IsValid()) return QTime();
  return QTime::fromMSecsSinceStartOfDay(static_cast<int>(SecondOfDay(secs_) * 1000));
}

QDateTime DateStamp::ToDateTime() const {
  return IsValid() ? QDateTime(Date(), Time()) : QDateTime();
}

QString DateText(const QDateTime& dt) {
  if (!dt.isValid()) return QString();
  const QDate d = dt.date();
  const QTime t = dt.time();
  // Built by hand: no locale may change its digits or order.
  return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                           t.minute(), t.second());
}

QString DateText(const DateStamp& stamp) { return DateText(stamp.ToDateTime()); }

QString NowText() { return DateText(platform::Now()); }

DateStamp ReadDate(QStringView text, const QLocale& locale) {
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return DateStamp();
  if (t.size() == 10 || t.size() == 19) {
    char ascii[19];
    bool plain = true;
    for (qsizetype i = 0; i < t.size() && plain; ++i) {
      plain = t[i].unicode() < 0x80;
      ascii[i] = static_cast<char>(t[i].unicode());
    }
    DateStamp out;
    if (plain && ReadWrittenForm(ascii, t.size(), out)) return out;
  }
  return ReadLocaleForm(t.toString(), locale);
}

DateStamp ReadDate(QByteArrayView text, const QLocale& locale) {
  DateStamp out;
  if (ReadWrittenForm(text.data(), text.size(), out)) return out;
  return ReadDate(QString::fromUtf8(text), locale);
}

QDateTime ReadDateTime(const QString& text, const QLocale& locale) {
  return ReadDate(QStringView(text), locale).ToDateTime();
}

QString ShortDateText(const QDate& date, const QLocale& locale) {
  if (!date.isValid()) return QString();
  return locale.toString(date, FullYearShortDate(locale));
}

QString ShortDateText(const DateStamp& stamp, const QLocale& locale) {
  return ShortDateText(stamp.Date(), locale);
}

QString GeneralDateText(const QDateTime& dt, const QLocale& locale) {
  if (!dt.isValid()) return QString();
  const QString date = ShortDateText(dt.date(), locale);
  if (dt.time() == QTime(0, 0)) return date;
  return date + QLatin1Char(' ') +
         locale.toString(dt.time(), WithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

QString GeneralDateText(const DateStamp& stamp, const QLocale& locale) {
  return GeneralDateText(stamp.ToDateTime(), locale);
}

}  // namespace core
