#pragma once
// Field files (score files, favourites): one record per line, fields separated by commas,
// texts in double quotes, numbers plain, CR LF line ends. Reading is tolerant: a damaged line
// is skipped and counted, every good line is kept and the file is never rewritten.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace records {

// A longer line is damaged: no record of ours comes near it.
constexpr qsizetype kMaxLineBytes = 1024;

struct Field {
  QByteArrayView Bytes;  // without the quotes
  bool Quoted = false;
};

// What reading one file met.
struct FileReport {
  enum class State { Read, Missing, NotAFile, Unreadable };
  QString Path;
  State FileState = State::Missing;
  int GoodLines = 0;
  int SkippedCount = 0;
  std::vector<int> SkippedLines;  // line numbers from 1; the first few only

  static constexpr int kListedLines = 10;
  // Missing files are no problem: a player who never ended a game has none.
  bool HasProblem() const {
    return FileState == State::NotAFile || FileState == State::Unreadable || SkippedCount > 0;
  }
  // One line for the loading window's message, empty when there is no problem.
  QString ProblemText() const;
};

// Splits one line (without its line end) into fields; false when it is damaged: a control
// character, bytes that are not UTF-8, a quote inside an unquoted field, an unterminated
// quote or text after a closing quote; also false, without going on, past `most` fields (a
// line of commas would otherwise take far more memory than its bytes). Blanks around a field
// are ignored.
bool SplitFields(QByteArrayView line, std::vector<Field>& out,
                 std::size_t most = std::numeric_limits<std::size_t>::max());

// The most one read takes from a field file.
constexpr qsizetype kReadChunkBytes = 1 << 20;
// Makes the reads smaller (bytes > 0) or restores kReadChunkBytes (0): the fuzz targets read
// their small files in small pieces so that lines cross the edges between them.
void SetReadChunkBytes(qsizetype bytes);

// Reads the file line by line. Each line that splits into exactly fieldCount fields is handed
// to take, which returns false when a field does not read; such lines, lines of another
// field count and lines over kMaxLineBytes are skipped and counted. Blank lines are ignored.
FileReport ReadFieldFile(const QString& path, int fieldCount,
                         const std::function<bool(const std::vector<Field>&)>& take);

// Reads a plain decimal whole number ("-" allowed) in [min, max]. Inline: a score file's
// load reads five a line, a million lines at a time.
inline bool ReadNumber(QByteArrayView bytes, std::int64_t min, std::int64_t max,
                       std::int64_t& out) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  // 18 digits always fit in 64 bits; no field of ours needs more.
  if (p == end || end - p > 18) return false;
  std::int64_t v = 0;
  for (; p != end; ++p) {
    const auto digit = static_cast<unsigned>(*p - '0');
    if (digit > 9) return false;
    v = v * 10 + digit;
  }
  if (negative) v = -v;
  if (v < min || v > max) return false;
  out = v;
  return true;
}

// The text of a field's bytes as `table` holds it, added on first sight: the records that name
// one game share one text.
QString SharedText(QHash<QByteArray, QString>& table, QByteArrayView bytes);

// A text field: between double quotes, a quote, CR, LF or other control character turned
// into a blank so that the reader can always tell where the field ends.
QByteArray QuotedField(const QString& text);
// Control characters of an already built line turned into blanks.
void BlankControls(QByteArray& bytes);

// Appends line plus CR LF in one write, after writing the line end a damaged last line lacks
// (only LF after a final lone CR). The file is created when missing. On failure returns false
// and sets error to a reason a person can read, naming the file. A link is never followed and
// nothing but a regular file is written: a link, a pipe or a device is refused untouched.
// A write that fails part way is cut back, so the file is byte for byte as it was, and a file
// the append made is removed again. With `create` false a missing file is not made: false,
// with error empty.
bool AppendLine(const QString& path, const QByteArray& line, QString* error, bool create = true);
// For tests: runs inside AppendLine between its look at the path and its open, where another
// process could swap the file for a link; an empty hook (the default) does nothing.
void SetAppendOpenHook(std::function<void(const QString& path)> hook);

}  // namespace records
