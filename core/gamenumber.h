#pragma once
// A game number as the caller gave it: a whole number, or the text the player typed. A text is
// read as a number once, when the game number is made, and carries that value on to the deal.
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace core {

class GameNumber {
 public:
  GameNumber() = default;  // empty: no game number yet
  GameNumber(std::int64_t number) : value_(number) {}  // NOLINT: a number is a game number
  // The text kept as given; its value is read here, with the default locale (ReadGameNumber).
  explicit GameNumber(const QString& text);

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsNumber() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsText() const { return std::holds_alternative<QString>(value_); }

  // The number (0 when this holds a text or nothing).
  std::int64_t Number() const { return IsNumber() ? std::get<std::int64_t>(value_) : 0; }
  // The text: the typed text, or the decimal digits of a number.
  QString Text() const;
  // As a field of a score or favourites line: a number plain, a text in double quotes.
  QString FieldText() const;
  // The value the deal takes: the number, or the text read as a number; nothing for a text that
  // reads as no number and for an empty game number.
  std::optional<double> Value() const;

  // The same number, or the same text (its value follows from it).
  bool operator==(const GameNumber& other) const { return value_ == other.value_; }

 private:
  std::variant<std::monostate, std::int64_t, QString> value_;
  std::optional<double> typedValue_;  // a text's value, read when it was given
};

}  // namespace core
