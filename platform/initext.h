#pragma once
// The text of a settings file, line by line: what a reader finds in it, and the same text with
// some values changed and every other line kept byte for byte where it stood.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <map>
#include <vector>

namespace platform::ini {

// One line of a text, viewing the text it was split from.
struct Line {
  enum class Kind { Blank, Section, Key, Other };
  Kind kind = Kind::Other;
  QByteArrayView raw;      // as it stood, without its line end
  QByteArrayView section;  // the section it lies in (its own name for a header)
  QByteArrayView key;      // Key lines only, trimmed
  QByteArrayView value;    // Key lines only, still escaped
};

struct Change {
  QString section, key, value;
};

// Values by section and key; a key written twice in a section reads as its last line.
using Values = std::map<QString, std::map<QString, QString>>;

std::vector<Line> Split(QByteArrayView text);
Values Parse(QByteArrayView text);
// A changed key keeps its line (its last one when repeated); a new key goes after the last
// line of its section, a new section at the end. Later changes of one key win.
QByteArray Apply(QByteArrayView text, const std::vector<Change>& changes);

}  // namespace platform::ini
