/*
 * Parses a typed game number by walking the trimmed text once, copying sign, digits, decimal point
 * and exponent into a C-form string while dropping the locale's group separators, then converting
 * that string with std::from_chars. The range checks test the parsed value against 0 and a
 * maximum; MaxGameNumber and FormatGrouped are separate integer helpers.
 */
#include "core/gamenumberreader.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace core {
namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool InRange(const std::optional<double>& value, double max) {
  // Fails on nothing, on 0 and below, and on NaN, since every comparison with NaN is false.
  return value && *value > 0 && *value <= max;
}

}  // namespace

std::optional<double> ReadGameNumber(const QString& text, const QLocale& locale) {
  if (text.size() > kMaxTypedGameNumberLength) return std::nullopt;
  qsizetype pos = 0, end = text.size();
  while (pos < end && text[pos].isSpace()) ++pos;
  while (end > pos && text[end - 1].isSpace()) --end;

  const QString point = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  auto at = [&](const QString& token) {
    return !token.isEmpty() && QStringView(text).sliced(pos, end - pos).startsWith(token);
  };

  // The number is rebuilt in the C form ("-12.5e3") and converted by one locale-free routine.
  std::string canonical;
  if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
    canonical += text[pos++].toLatin1();

  int digits = 0;
  // Example in an English locale: "1,234.5e2" becomes "1234.5e2" and reads as 123450, while "1,,2"
  // stops at the first comma and is refused by the end check.
  while (pos < end) {
    if (IsDigit(text[pos])) {
      canonical += text[pos++].toLatin1();
      ++digits;
    } else if (digits > 0 && at(group) && pos + group.size() < end &&
               IsDigit(text[pos + group.size()])) {
      pos += group.size();  // a separator stands between two digits of the whole part
    } else {
      break;
    }
  }
  if (at(point)) {
    pos += point.size();
    canonical += '.';
    while (pos < end && IsDigit(text[pos])) {
      canonical += text[pos++].toLatin1();
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;

  bool negativeExponent = false;
  if (pos < end && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
    canonical += 'e';
    ++pos;
    if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
      negativeExponent = text[pos] == QLatin1Char('-');
      canonical += text[pos++].toLatin1();
    }
    int exponentDigits = 0;
    while (pos < end && IsDigit(text[pos])) {
      canonical += text[pos++].toLatin1();
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  // Any character left over, such as a letter or a second point, makes the whole text no number.
  if (pos != end) return std::nullopt;

  const char* first = canonical.data();
  const char* last = first + canonical.size();
  if (*first == '+') ++first;  // from_chars takes no plus sign
  double value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // An overflow such as "1e400" gives nothing, while an underflow such as "1e-400" reads as 0.
  if (ec == std::errc::result_out_of_range) {
    // Within 64 characters only a negative exponent can make a value too small for a double.
    if (negativeExponent) return 0.0;
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

bool IsGameNumberInRange(const QString& text, double max, const QLocale& locale) {
  return InRange(ReadGameNumber(text, locale), max);
}

bool IsGameNumberInRange(const GameNumber& GameNo, double max) {
  return InRange(GameNo.Value(), max);
}

std::int64_t MaxGameNumber(int RangeIndex) {
  // Example: RangeIndex 3 gives 999, and 0 or below is taken as 1, giving 9; 15 gives
  // 999,999,999,999,999, well within 64 bits.
  const int n = std::clamp(RangeIndex, 1, 15);
  std::int64_t power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power - 1;
}

QString FormatGrouped(std::int64_t value) {
  const bool negative = value < 0;
  QString digits = QString::number(value);
  if (negative) digits.remove(0, 1);
  // Commas go in from the right: "1234567" becomes "1234,567" and then "1,234,567"; the sign is
  // removed first so it never counts as a digit.
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return negative ? QLatin1Char('-') + digits : digits;
}

bool IsPlayableNumber(const GameNumber& GameNo) {
  const std::optional<double> v = GameNo.Value();
  return v && *v > 0;
}

}  // namespace core
