#pragma once
// The one way a text from a player or a file (a name, a typed game number) is shown on one
// line of a list, a label or the report.
#include <QString>

namespace core {

// Each control character and each line or paragraph separator written as the settings file
// spells it ("\n", "\t", "\r", "\x01", "\u2028"), so the text neither breaks its line nor moves
// the columns after it, and every font shows it. A text without them comes back as it is.
QString OneLineText(const QString& text);

}  // namespace core
