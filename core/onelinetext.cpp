#include "core/onelinetext.h"

#include <algorithm>

namespace core {
namespace {

// The character shown for c, or c itself.
char16_t Shown(char16_t c) {
  if (c < 0x20) return static_cast<char16_t>(0x2400 + c);  // the control pictures
  if (c == 0x7F) return u'\u2421';
  if (c == 0x85 || c == 0x2028 || c == 0x2029) return u'\u2424';  // the other line breaks
  if (c >= 0x80 && c < 0xA0) return u'\uFFFD';  // no picture of their own
  return c;
}

}  // namespace

QString OneLineText(const QString& text) {
  const auto plain = [](QChar c) { return Shown(c.unicode()) == c.unicode(); };
  if (std::all_of(text.begin(), text.end(), plain)) return text;
  QString shown = text;
  for (QChar& c : shown) c = QChar(Shown(c.unicode()));
  return shown;
}

}  // namespace core
