#pragma once
// The one reader of typed game numbers, shared by the number chooser and the start of a game.
// A typed number is blanks, a sign, digits with the locale's decimal point and digit grouping,
// and an exponent; its value must be finite. Anything else ("inf", "nan", "0x10", words) is no
// number at all.
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/gamenumber.h"

namespace core {

// The longest typed game number kept: a longer one would make a score line over the reader's
// limit, so it is refused like any other bad text.
inline constexpr int kMaxTypedGameNumberLength = 64;

// The value of a typed game number, or nothing when the text is no number (or is longer than
// kMaxTypedGameNumberLength, or its value overflows a double).
std::optional<double> ReadGameNumber(const QString& text, const QLocale& locale = QLocale());

// True when the text reads as a number above 0 and not above `max`.
bool IsGameNumberInRange(const QString& text, double max, const QLocale& locale = QLocale());
// The same for a game number, by the value it was read as when it was made.
bool IsGameNumberInRange(const GameNumber& GameNo, double max);

// Whether a game number reads as a number above 0 (a number, or a text such as "12").
bool IsPlayableNumber(const GameNumber& GameNo);

// The largest random game number of the range option: 10 to the power RangeIndex, minus 1
// (RangeIndex taken into 1 to 15), exact in 64 bits.
std::int64_t MaxGameNumber(int RangeIndex);

// A whole number grouped in threes by commas, no leading zeros ("9", "99,999"); 0 is "0".
QString FormatGrouped(std::int64_t value);

}  // namespace core
