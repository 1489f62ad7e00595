#pragma once
// A game number as the caller gave it: a whole number, or the text the player typed.
#include <QString>
#include <cstdint>
#include <variant>

namespace core {

class GameNumber {
 public:
  GameNumber() = default;  // empty: no game number yet
  GameNumber(std::int64_t number) : value_(number) {}  // NOLINT: a number is a game number
  explicit GameNumber(const QString& text) : value_(text) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsNumber() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsText() const { return std::holds_alternative<QString>(value_); }

  // The number (0 when this holds a text or nothing).
  std::int64_t Number() const { return IsNumber() ? std::get<std::int64_t>(value_) : 0; }
  // The text: the typed text, or the decimal digits of a number.
  QString Text() const;
  // As a field of a score or favourites line: a number plain, a text in double quotes.
  QString FieldText() const;

  bool operator==(const GameNumber&) const = default;

 private:
  std::variant<std::monostate, std::int64_t, QString> value_;
};

}  // namespace core
