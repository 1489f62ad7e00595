#pragma once
// The one way a text from a player or a file (a name, a typed game number) is shown on one
// line of a list, a label or the report.
#include <QString>

namespace core {

// Each control character takes its picture ("\n" shows as U+240A, a tab as U+2409, and the line
// and paragraph separators as U+2424), so the text neither breaks its line nor moves the columns
// after it; every character stays one. A text without them comes back as it is.
QString OneLineText(const QString& text);

}  // namespace core
