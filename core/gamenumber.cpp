#include "core/gamenumber.h"

#include "core/gamenumberreader.h"

namespace core {

GameNumber::GameNumber(const QString& text) : value_(text), typedValue_(ReadGameNumber(text)) {}

QString GameNumber::Text() const {
  if (IsNumber()) return QString::number(std::get<std::int64_t>(value_));
  if (IsText()) return std::get<QString>(value_);
  return QString();
}

QString GameNumber::FieldText() const {
  if (IsNumber()) return QString::number(std::get<std::int64_t>(value_));
  QString t = Text();
  // A field never holds a quote or a line break: a reader could not tell where it ends.
  for (QChar& c : t)
    if (c == '"' || c == '\r' || c == '\n') c = ' ';
  return '"' + t + '"';
}

std::optional<double> GameNumber::Value() const {
  if (IsNumber()) return static_cast<double>(std::get<std::int64_t>(value_));
  return typedValue_;
}

}  // namespace core
