#include "core/datetext.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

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

// Whether y-mo-d is a day of the Gregorian calendar's years 1 to 9999, as QDate reads them
// (it has no year 0).
bool IsCalendarDay(int y, int mo, int d) {
  static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
  return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= kMonthDays[mo - 1] &&
         (mo != 2 || d != 29 || leap);
}

DateStamp StampOf(int y, int mo, int d, int h, int mi, int s) {
  return DateStamp::FromSeconds(DateStamp::DayStart(JulianDay(y, mo, d)) + h * 3600 + mi * 60 + s);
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
  out = IsCalendarDay(y, mo, d) && h <= 23 && mi <= 59 && s <= 59 ? StampOf(y, mo, d, h, mi, s)
                                                                  : DateStamp::Unreadable();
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

// One form an older date may take in a locale, as Qt writes formats.
struct LocaleForm {
  QString format;
  bool hasTime = false;
  bool twoDigitYear = false;  // read into 1930 to 2029
};

// The forms of a locale in the order they are tried: the short date (first with a four-digit
// year where it has two: the usual short date of the system that wrote the older files) with
// the long time, with the short time, then alone.
std::vector<LocaleForm> LocaleForms(const QLocale& locale) {
  const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
  QStringList dates;
  const bool twoDigitYear =
      !shortDate.contains(QLatin1String("yyyy")) && shortDate.contains(QLatin1String("yy"));
  if (twoDigitYear) dates << QString(shortDate).replace(QLatin1String("yy"), QLatin1String("yyyy"));
  dates << shortDate;
  const QStringList times = {WithoutZone(locale.timeFormat(QLocale::LongFormat)),
                             WithoutZone(locale.timeFormat(QLocale::ShortFormat))};
  std::vector<LocaleForm> forms;
  for (int i = 0; i < dates.size(); ++i) {
    const bool fixYear = twoDigitYear && i == dates.size() - 1;
    for (const QString& t : times)
      forms.push_back({dates[i] + QLatin1Char(' ') + t, true, fixYear});
    forms.push_back({dates[i], false, fixYear});
  }
  return forms;
}

DateStamp ReadLocaleForm(const QString& text, const QLocale& locale,
                         const std::vector<LocaleForm>& forms) {
  // Read as UTC: the stamp has no zone, and a local reading would refuse a time in a
  // daylight-saving gap and convert every date through the C library's zone, under its lock.
  const QString zoned = text + QLatin1String(" UTC");
  for (const LocaleForm& f : forms) {
    const QDateTime dt = locale.toDateTime(zoned, f.format + QLatin1String(" t"));
    if (!dt.isValid()) continue;
    const QDate d = f.twoDigitYear ? TwoDigitYearWindow(dt.date()) : dt.date();
    return DateStamp(d, f.hasTime ? dt.time() : QTime(0, 0));
  }
  return DateStamp::Unreadable();
}

// A locale form worked out into the fields a text of it holds, to read UTF-8 bytes without Qt's
// date parser. Only the plain forms are worked out (numbers, AM/PM, literal text); a form with
// month or day names, zones or fractions of seconds is left to Qt.
class CompiledForm {
 public:
  CompiledForm(const LocaleForm& form, const QLocale& locale) : twoDigitYear_(form.twoDigitYear) {
    const QString& f = form.format;
    const bool twelveHours = f.contains(QLatin1Char('A')) || f.contains(QLatin1Char('a'));
    int seen = 0;  // the fields met, one bit each
    for (qsizetype i = 0; i < f.size() && usable_;) {
      const QChar c = f[i];
      qsizetype n = 1;
      while (i + n < f.size() && f[i + n] == c) ++n;
      if (c == QLatin1Char('\'')) {
        i = Quoted(f, i);
        continue;
      }
      if (c.unicode() >= 0x80 || !c.isLetter()) {
        Literal(QString(n, c));
      } else if (c == QLatin1Char('A') || c == QLatin1Char('a')) {
        // "AP", "ap", "A" and "a" all read the locale's AM and PM texts.
        n = 1;
        if (i + 1 < f.size() && (f[i + 1] == QLatin1Char('P') || f[i + 1] == QLatin1Char('p')))
          n = 2;
        Add({Field::AmPm, 0, 0, {}}, seen);
      } else {
        Field field = Field::Literal;
        const char letter = static_cast<char>(c.unicode());
        if (letter == 'd' && n <= 2) field = Field::Day;
        if (letter == 'M' && n <= 2) field = Field::Month;
        if (letter == 'y' && (n == 2 || n == 4)) field = Field::Year;
        if (letter == 'h' && n <= 2) field = twelveHours ? Field::Hour12 : Field::Hour24;
        if (letter == 'H' && n <= 2) field = Field::Hour24;
        if (letter == 'm' && n <= 2) field = Field::Minute;
        if (letter == 's' && n <= 2) field = Field::Second;
        if (field == Field::Literal) {
          usable_ = false;
        } else {
          // "d" takes one or two digits, "dd" two, "yy" two and "yyyy" four.
          const int most = letter == 'y' ? static_cast<int>(n) : 2;
          Add({field, static_cast<int>(n), most, {}}, seen);
        }
      }
      i += n;
    }
    constexpr int kDate = 1 << int(Field::Day) | 1 << int(Field::Month) | 1 << int(Field::Year);
    const bool twelve = (seen & (1 << int(Field::Hour12))) != 0;
    if ((seen & kDate) != kDate || twelve != ((seen & (1 << int(Field::AmPm))) != 0))
      usable_ = false;
    // As the locale writes them, and in either case.
    for (const QString& v : {locale.amText(), locale.amText().toUpper(), locale.amText().toLower()})
      if (!v.isEmpty()) am_.push_back(v.toUtf8());
    for (const QString& v : {locale.pmText(), locale.pmText().toUpper(), locale.pmText().toLower()})
      if (!v.isEmpty()) pm_.push_back(v.toUtf8());
  }

  // The stamp of `text` in this form; false where it is not of this form or a value is out of
  // the calendar's or the clock's range.
  bool Read(QByteArrayView text, DateStamp& out) const {
    if (!usable_) return false;
    const char* p = text.data();
    const qsizetype n = text.size();
    qsizetype at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, pm = -1;
    for (const Token& t : tokens_) {
      if (t.field == Field::Literal) {
        if (n - at < t.literal.size() || QByteArrayView(p + at, t.literal.size()) != t.literal)
          return false;
        at += t.literal.size();
        continue;
      }
      if (t.field == Field::AmPm) {
        pm = -1;
        for (int half = 0; half < 2 && pm < 0; ++half)
          for (const QByteArray& v : half ? pm_ : am_)
            if (n - at >= v.size() && QByteArrayView(p + at, v.size()) == v) {
              pm = half;
              at += v.size();
              break;
            }
        if (pm < 0) return false;
        continue;
      }
      int v = 0, used = 0;
      while (used < t.most && at < n && p[at] >= '0' && p[at] <= '9') {
        v = v * 10 + (p[at++] - '0');
        ++used;
      }
      if (used < t.fewest) return false;
      switch (t.field) {
        case Field::Day:
          d = v;
          break;
        case Field::Month:
          mo = v;
          break;
        // Qt reads "yy" into the 1900s.
        case Field::Year:
          y = t.most == 2 ? 1900 + v : v;
          break;
        case Field::Hour12:
          if (v < 1 || v > 12) return false;
          h = v;
          break;
        case Field::Hour24:
          h = v;
          break;
        case Field::Minute:
          mi = v;
          break;
        case Field::Second:
          s = v;
          break;
        default:
          break;
      }
    }
    if (at != n) return false;
    if (twoDigitYear_ && y < 1930) y += 100;
    if (pm >= 0) h = h % 12 + 12 * pm;
    if (!IsCalendarDay(y, mo, d) || h > 23 || mi > 59 || s > 59) return false;
    out = StampOf(y, mo, d, h, mi, s);
    return true;
  }

 private:
  enum class Field { Literal, Day, Month, Year, Hour12, Hour24, Minute, Second, AmPm };
  struct Token {
    Field field;
    int fewest, most;  // digits
    QByteArray literal;
  };

  void Literal(const QString& text) {
    if (!tokens_.empty() && tokens_.back().field == Field::Literal)
      tokens_.back().literal += text.toUtf8();
    else
      tokens_.push_back({Field::Literal, 0, 0, text.toUtf8()});
  }
  // Each field once; a form naming one twice is left to Qt.
  void Add(Token t, int& seen) {
    const int bit = 1 << int(t.field);
    if (seen & bit) usable_ = false;
    seen |= bit;
    tokens_.push_back(std::move(t));
  }
  // A quoted text from the quote at `i`, "''" standing for a quote; returns where it ends.
  qsizetype Quoted(const QString& f, qsizetype i) {
    if (i + 1 < f.size() && f[i + 1] == QLatin1Char('\'')) {
      Literal(QStringLiteral("'"));
      return i + 2;
    }
    QString text;
    for (++i; i < f.size(); ++i) {
      if (f[i] != QLatin1Char('\'')) {
        text += f[i];
      } else if (i + 1 < f.size() && f[i + 1] == QLatin1Char('\'')) {
        text += QLatin1Char('\'');
        ++i;
      } else {
        break;
      }
    }
    Literal(text);
    return i + 1;
  }

  std::vector<Token> tokens_;
  std::vector<QByteArray> am_, pm_;
  bool twoDigitYear_ = false;
  bool usable_ = true;
};

// Reads the written form, else the locale's forms.
DateStamp ReadText(QStringView text, const QLocale& locale, const std::vector<LocaleForm>& forms) {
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
  return ReadLocaleForm(t.toString(), locale, forms);
}

// The shape of a date text: each run of ASCII digits as a zero byte and its length, every other
// byte as it is. Empty for a text too long to be a date the worked-out forms read.
QByteArray ShapeOf(QByteArrayView text) {
  constexpr qsizetype kLongest = 160;
  if (text.size() > kLongest) return {};
  char shape[2 * kLongest];
  qsizetype n = 0;
  for (qsizetype i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      shape[n++] = text[i++];
      continue;
    }
    const qsizetype from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    shape[n++] = '\0';
    shape[n++] = static_cast<char>(i - from);
  }
  return QByteArray(shape, n);
}

}  // namespace

struct DateReader::Forms {
  struct Shape {
    QByteArray key;
    std::size_t form;
  };
  // A file holds a few shapes (one or two digits of a month, a day, an hour; AM or PM).
  static constexpr std::size_t kMostShapes = 256;

  explicit Forms(const QLocale& l) : locale(l), forms(LocaleForms(l)) {
    for (const LocaleForm& f : forms) compiled.emplace_back(f, l);
  }
  DateStamp ReadByQt(QByteArrayView text) const {
    return ReadText(QString::fromUtf8(text), locale, forms);
  }
  // The shape's place in `shapes`, starting at `last`; shapes.size() where it is new.
  std::size_t Find(const QByteArray& shape) const {
    if (last < shapes.size() && shapes[last].key == shape) return last;
    std::size_t at = 0;
    while (at < shapes.size() && shapes[at].key != shape) ++at;
    return at;
  }

  QLocale locale;
  std::vector<LocaleForm> forms;
  std::vector<CompiledForm> compiled;
  std::vector<Shape> shapes;
  std::size_t last = 0;  // the shape found last: the next line's is usually the same
};

DateReader::DateReader(const QLocale& locale) : forms_(std::make_unique<Forms>(locale)) {}

DateReader::~DateReader() = default;

DateStamp DateReader::Read(QByteArrayView text) {
  DateStamp out;
  if (ReadWrittenForm(text.data(), text.size(), out)) return out;
  Forms& f = *forms_;
  const QByteArray shape = ShapeOf(text);
  if (shape.isEmpty()) return f.ReadByQt(text);
  f.last = f.Find(shape);
  if (f.last < f.shapes.size()) {
    // A value out of range is left to Qt, which may read it by another form or not at all.
    if (f.compiled[f.shapes[f.last].form].Read(text, out)) return out;
    return f.ReadByQt(text);
  }
  // A new shape: read by Qt, and by the first worked-out form that reads it; where the two
  // agree, that form reads the shape from now on.
  const DateStamp byQt = f.ReadByQt(text);
  for (std::size_t i = 0; i < f.compiled.size(); ++i) {
    if (!f.compiled[i].Read(text, out)) continue;
    if (out == byQt && f.shapes.size() < Forms::kMostShapes) f.shapes.push_back({shape, i});
    break;
  }
  return byQt;
}

bool DateReader::ReadsWithoutQt(QByteArrayView text) const {
  DateStamp out;
  if (ReadWrittenForm(text.data(), text.size(), out)) return true;
  const QByteArray shape = ShapeOf(text);
  const std::size_t at = forms_->Find(shape);
  return !shape.isEmpty() && at < forms_->shapes.size() &&
         forms_->compiled[forms_->shapes[at].form].Read(text, out);
}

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
  return ReadText(text, locale, LocaleForms(locale));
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
