/*
 * Escapes characters that would break or upset a single line of text, returning the input
 * untouched when it has none.
 */
#include "core/onelinetext.h"

#include <algorithm>

namespace core {
namespace {

bool Breaks(char16_t c) {
  // C0 controls, DEL with the C1 range, and the Unicode line and paragraph separators.
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

}  // namespace

QString OneLineText(const QString& text) {
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return Breaks(c.unicode()); }))
    return text;
  QString shown;
  shown.reserve(text.size() + 8);
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (!Breaks(u))
      shown += c;
    else if (u == u'\n')
      shown += QLatin1String("\\n");
    else if (u == u'\t')
      shown += QLatin1String("\\t");
    else if (u == u'\r')
      shown += QLatin1String("\\r");
    else if (u < 0x100)
      shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    else
      shown += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
  }
  return shown;
}

}  // namespace core
