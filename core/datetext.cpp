#include "core/datetext.h"

#include <QStringList>
#include <cstring>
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

// A format without its zone: the run of "t" outside quotes, with the brackets around it and the
// blanks and commas that part it from the rest ("H:mm:ss (t)", "h:mm:ss AP, t", "t HH:mm:ss").
QString WithoutZone(QString format) {
  auto parts = [](QChar c) { return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';'); };
  for (;;) {
    qsizetype from = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size() && from < 0; ++i) {
      if (format[i] == QLatin1Char('\''))
        quoted = !quoted;
      else if (!quoted && format[i] == QLatin1Char('t'))
        from = i;
    }
    if (from < 0) break;
    qsizetype to = from;
    while (to < format.size() && format[to] == QLatin1Char('t')) ++to;
    if (from > 0 && to < format.size() &&
        ((format[from - 1] == QLatin1Char('(') && format[to] == QLatin1Char(')')) ||
         (format[from - 1] == QLatin1Char('[') && format[to] == QLatin1Char(']')))) {
      --from;
      ++to;
    }
    const qsizetype start = from;
    while (from > 0 && parts(format[from - 1])) --from;
    if (from == start)
      while (to < format.size() && parts(format[to])) ++to;
    format.remove(from, to - from);
  }
  return format.trimmed();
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

// Whether Qt 6.4 may read past the end of its own day-part word in `time`: a day part (an
// unquoted a or A) with more of the form after it, where the locale's morning and afternoon
// words differ in length, makes its parser copy as many characters as the longer word has from
// the shorter one. Such a form is left to the worked-out forms.
bool QtMisreadsDayPart(const QString& time, const QLocale& locale) {
  qsizetype dayPart = -1;
  bool quoted = false;
  for (qsizetype i = 0; i < time.size() && dayPart < 0; ++i) {
    const QChar c = time[i];
    if (c == QLatin1Char('\'')) quoted = !quoted;
    else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A'))) dayPart = i;
  }
  if (dayPart < 0) return false;
  qsizetype end = dayPart + 1;
  while (end < time.size() && QStringLiteral("aApP").contains(time[end])) ++end;
  if (end == time.size()) return false;
  const QString am = locale.amText(), pm = locale.pmText();
  return am.size() != pm.size() || am.toUpper().size() != pm.toUpper().size() ||
         am.toLower().size() != pm.toLower().size();
}

// One form an older date may take in a locale, as Qt writes formats: a date, then a blank and a
// time where it has one.
struct LocaleForm {
  QString date, time;         // time empty: the date alone
  bool twoDigitYear = false;  // read into 1930 to 2029
  bool timeByQt = true;       // Qt reads the time safely (QtMisreadsDayPart)
  QString Format() const { return time.isEmpty() ? date : date + QLatin1Char(' ') + time; }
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
      forms.push_back({dates[i], t, fixYear, !QtMisreadsDayPart(t, locale)});
    forms.push_back({dates[i], QString(), fixYear});
  }
  return forms;
}

// The date and the time are read apart, each by Qt on its own: the stamp has no zone, and Qt's
// reading of a date with a time converts through the local zone (the C library's, under its lock,
// on every load thread) and refuses a time in a daylight-saving gap. The date ends at one of the
// text's blanks, the first after which the rest reads as the time.
DateStamp ReadLocaleForm(const QString& text, const QLocale& locale,
                         const std::vector<LocaleForm>& forms) {
  for (const LocaleForm& f : forms) {
    QDate d;
    QTime t(0, 0);
    if (f.time.isEmpty()) {
      d = locale.toDate(text, f.date);
    } else if (f.timeByQt) {
      for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0 && !d.isValid();
           at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const QDate date = locale.toDate(text.left(at), f.date);
        if (!date.isValid()) continue;
        t = locale.toTime(text.mid(at + 1), f.time);
        if (t.isValid()) d = date;
      }
    }
    if (d.isValid()) return DateStamp(f.twoDigitYear ? TwoDigitYearWindow(d) : d, t);
  }
  return DateStamp::Unreadable();
}

// The locale's own digits as UTF-8, where they are not ASCII: the ten share every byte but the
// last, which counts up from `zero` (Unicode places each set of ten where that holds).
struct NativeDigits {
  char lead[3] = {};
  int leadSize = 0;  // 0: ASCII digits only
  uchar zero = 0;

  explicit NativeDigits(const QLocale& locale) {
    const QByteArray z = locale.zeroDigit().toUtf8();
    if (z.size() < 2 || z.size() > 4) return;
    const int last = static_cast<uchar>(z.back());
    if (last < 0x80 || last + 9 > 0xBF) return;
    leadSize = static_cast<int>(z.size()) - 1;
    std::memcpy(lead, z.constData(), static_cast<size_t>(leadSize));
    zero = static_cast<uchar>(last);
  }
  // The digit at p (n bytes left), ASCII or the locale's: its value and length in bytes; false
  // where none starts there. Inline: every byte of a million dates passes here.
  bool At(const char* p, qsizetype n, int& value, int& bytes) const {
    if (n <= 0) return false;
    if (p[0] >= '0' && p[0] <= '9') {
      value = p[0] - '0';
      bytes = 1;
      return true;
    }
    if (leadSize == 0 || n <= leadSize || p[0] != lead[0]) return false;
    for (int i = 1; i < leadSize; ++i)
      if (p[i] != lead[i]) return false;
    const int v = static_cast<uchar>(p[leadSize]) - zero;
    if (v < 0 || v > 9) return false;
    value = v;
    bytes = leadSize + 1;
    return true;
  }
};

// A locale form worked out into the fields a text of it holds, to read UTF-8 bytes without Qt's
// date parser. Only the plain forms are worked out (numbers, AM/PM, literal text); a form with
// month or day names, zones or fractions of seconds is left to Qt.
class CompiledForm {
 public:
  CompiledForm(const LocaleForm& form, const QLocale& locale, const NativeDigits& digits)
      : digits_(digits), twoDigitYear_(form.twoDigitYear) {
    const QString f = form.Format();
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
        if (field == Field::Literal && std::strchr("dMyhHmszaAt", letter)) {
          usable_ = false;  // names, fractions, zones: left to Qt
        } else if (field == Field::Literal) {
          Literal(QString(n, c));  // a letter Qt gives no meaning to stands for itself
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
        // The longest that matches: a locale's AM may begin its PM.
        qsizetype longest = 0;
        pm = -1;
        for (int half = 0; half < 2; ++half)
          for (const QByteArray& v : half ? pm_ : am_)
            if (v.size() > longest && n - at >= v.size() &&
                QByteArrayView(p + at, v.size()) == v) {
              pm = half;
              longest = v.size();
            }
        if (pm < 0) return false;
        at += longest;
        continue;
      }
      int v = 0, used = 0, digit = 0, bytes = 0;
      while (used < t.most && digits_.At(p + at, n - at, digit, bytes)) {
        v = v * 10 + digit;
        at += bytes;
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
  NativeDigits digits_;
  bool twoDigitYear_ = false;
  bool usable_ = true;
};

// A locale's forms, as Qt reads them and worked out.
struct LocaleReading {
  explicit LocaleReading(const QLocale& l) : locale(l), forms(LocaleForms(l)), digits(l) {
    for (const LocaleForm& f : forms) compiled.emplace_back(f, l, digits);
  }
  // The first worked-out form that reads `text` (UTF-8), and its stamp; compiled.size() where
  // none does.
  std::size_t ReadWorkedOut(QByteArrayView text, DateStamp& out) const {
    std::size_t i = 0;
    while (i < compiled.size() && !compiled[i].Read(text, out)) ++i;
    return i;
  }
  // Qt's reading; where Qt reads none of the forms, the worked-out forms' own, as Qt reads no
  // digits beyond the first 65,536 characters and not every locale's day-part words.
  DateStamp ReadForms(const QString& text) const {
    const DateStamp byQt = ReadLocaleForm(text, locale, forms);
    DateStamp out;
    if (!byQt.IsUnreadable() || ReadWorkedOut(text.toUtf8(), out) == compiled.size()) return byQt;
    return out;
  }

  QLocale locale;
  std::vector<LocaleForm> forms;
  NativeDigits digits;
  std::vector<CompiledForm> compiled;
};

// Reads the written form, else the locale's forms.
DateStamp ReadText(QStringView text, const LocaleReading& reading) {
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
  return reading.ReadForms(t.toString());
}

// The shape of a date text: each run of ASCII digits as a zero byte and its length, each run of
// the locale's own digits as a zero byte and its length plus 64, every other byte as it is.
// Written into `shape`, which holds kLongestShape bytes, with no allocation: a million dates
// pass here. Empty for a text too long to be a date the worked-out forms read.
constexpr qsizetype kLongestDate = 160;
constexpr qsizetype kLongestShape = 2 * kLongestDate;
QByteArrayView ShapeOf(QByteArrayView text, const NativeDigits& digits, char* shape) {
  if (text.size() > kLongestDate) return {};
  qsizetype n = 0;
  const char* p = text.data();
  for (qsizetype i = 0; i < text.size();) {
    int value = 0, bytes = 0;
    if (!digits.At(p + i, text.size() - i, value, bytes)) {
      shape[n++] = p[i++];
      continue;
    }
    const bool ascii = bytes == 1;
    int run = 0;
    while (digits.At(p + i, text.size() - i, value, bytes) && (bytes == 1) == ascii) {
      i += bytes;
      ++run;
    }
    shape[n++] = '\0';
    shape[n++] = static_cast<char>(ascii ? run : run + 64);
  }
  return QByteArrayView(shape, n);
}

}  // namespace

struct DateReader::Forms {
  struct Shape {
    QByteArray key;
    std::size_t form;
  };
  // A file holds a few shapes (one or two digits of a month, a day, an hour; AM or PM).
  static constexpr std::size_t kMostShapes = 256;

  explicit Forms(const QLocale& l) : reading(l) {}
  DateStamp ReadByQt(QByteArrayView text) const {
    return ReadText(QString::fromUtf8(text), reading);
  }
  // The shape's place in `shapes`, starting at `last`; shapes.size() where it is new.
  std::size_t Find(QByteArrayView shape) const {
    if (last < shapes.size() && shapes[last].key == shape) return last;
    std::size_t at = 0;
    while (at < shapes.size() && shapes[at].key != shape) ++at;
    return at;
  }

  LocaleReading reading;
  std::vector<Shape> shapes;
  std::size_t last = 0;  // the shape found last: the next line's is usually the same
};

DateReader::DateReader(const QLocale& locale) : forms_(std::make_unique<Forms>(locale)) {}

DateReader::~DateReader() = default;

DateStamp DateReader::Read(QByteArrayView text) {
  DateStamp out;
  if (ReadWrittenForm(text.data(), text.size(), out)) return out;
  Forms& f = *forms_;
  const std::vector<CompiledForm>& compiled = f.reading.compiled;
  char buffer[kLongestShape];
  const QByteArrayView shape = ShapeOf(text, f.reading.digits, buffer);
  if (shape.isEmpty()) return f.ReadByQt(text);
  f.last = f.Find(shape);
  if (f.last < f.shapes.size()) {
    // A value out of range is left to Qt, which may read it by another form or not at all.
    if (compiled[f.shapes[f.last].form].Read(text, out)) return out;
    return f.ReadByQt(text);
  }
  // A new shape: read by Qt, and by the first worked-out form that reads it; where the two
  // agree, that form reads the shape from now on.
  const DateStamp byQt = f.ReadByQt(text);
  const std::size_t form = f.reading.ReadWorkedOut(text, out);
  if (form < compiled.size() && out == byQt && f.shapes.size() < Forms::kMostShapes)
    f.shapes.push_back({shape.toByteArray(), form});
  return byQt;
}

bool DateReader::ReadsWithoutQt(QByteArrayView text) const {
  DateStamp out;
  if (ReadWrittenForm(text.data(), text.size(), out)) return true;
  char buffer[kLongestShape];
  const QByteArrayView shape = ShapeOf(text, forms_->reading.digits, buffer);
  const std::size_t at = forms_->Find(shape);
  return !shape.isEmpty() && at < forms_->shapes.size() &&
         forms_->reading.compiled[forms_->shapes[at].form].Read(text, out);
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
  return ReadText(text, LocaleReading(locale));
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
