#include "core/onelinetext.h"

#include <gtest/gtest.h>

#include "tests/support/qtprint.h"

namespace {

// Every character that could break a line or move the columns after it is written out, the C0
// and C1 controls and the two separators, and nothing else is touched.
TEST(OneLineText, WritesOutEveryLineBreakingCharacterAndKeepsTheRest) {
  struct Case {
    QString text, shown;
  };
  const Case cases[] = {
      {"Back\nslash", R"(Back\nslash)"},
      {"a\tb\rc", R"(a\tb\rc)"},
      {QString(QChar(0x01)), R"(\x01)"},
      {QString(QChar(0x1F)), R"(\x1f)"},
      {QString(QChar(0x7F)), R"(\x7f)"},
      {u"next\u0085line"_qs, R"(next\x85line)"},  // C1: NEL breaks lines too
      {QString(QChar(0x9F)), R"(\x9f)"},
      {u"Line\u2028Sep\u2029"_qs, R"(Line\u2028Sep\u2029)"},
      {u"Zoë\u00A0Grün ~"_qs, u"Zoë\u00A0Grün ~"_qs},  // from U+00A0 on, as it is
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(core::OneLineText(c.text), c.shown) << c.shown.toStdString();
}

}  // namespace
