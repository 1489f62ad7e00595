#pragma once
// The field-file targets' own plain splitter, written apart from the reader to check it: a line
// is good when it is at most 1024 bytes, holds no control character but tabs, is UTF-8, and
// splits into fields; each target then says which fields a record of its file needs.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace fuzz {

struct PlainField {
  QByteArray bytes;  // without the quotes
  bool quoted = false;
};

inline bool Blank(char c) { return c == ' ' || c == '\t'; }

inline QByteArray Trim(const QByteArray& b) {
  qsizetype s = 0, e = b.size();
  while (s < e && Blank(b[s])) ++s;
  while (e > s && Blank(b[e - 1])) --e;
  return b.mid(s, e - s);
}

// A plain whole number in [min, max]: blanks, an optional "-", 1 to 18 digits, blanks.
inline std::optional<std::int64_t> Number(const QByteArray& raw, std::int64_t min,
                                          std::int64_t max) {
  const QByteArray b = Trim(raw);
  const qsizetype digits = b.startsWith('-') ? b.size() - 1 : b.size();
  if (digits < 1 || digits > 18) return std::nullopt;
  for (qsizetype i = b.size() - digits; i < b.size(); ++i)
    if (b[i] < '0' || b[i] > '9') return std::nullopt;
  const std::int64_t v = b.toLongLong();
  if (v < min || v > max) return std::nullopt;
  return v;
}

// A field is blanks, then either a quoted text without quotes or plain bytes without quotes,
// then blanks. Returns the fields, or nothing for a damaged line.
inline std::optional<std::vector<PlainField>> Fields(const QByteArray& line) {
  std::vector<PlainField> out;
  qsizetype i = 0;
  for (;;) {
    while (i < line.size() && Blank(line[i])) ++i;
    if (i < line.size() && line[i] == '"') {
      const qsizetype close = line.indexOf('"', i + 1);
      if (close < 0) return std::nullopt;
      out.push_back({line.mid(i + 1, close - i - 1), true});
      i = close + 1;
      while (i < line.size() && Blank(line[i])) ++i;
      if (i < line.size() && line[i] != ',') return std::nullopt;
    } else {
      qsizetype comma = line.indexOf(',', i);
      if (comma < 0) comma = line.size();
      const QByteArray plain = line.mid(i, comma - i);
      if (plain.contains('"')) return std::nullopt;
      out.push_back({plain, false});
      i = comma;
    }
    if (i >= line.size()) return out;
    ++i;
  }
}

// The fields of one line (its CR allowed, without its LF), or nothing when it is damaged.
inline std::optional<std::vector<PlainField>> SplitGoodLine(QByteArray line) {
  if (line.endsWith('\r')) line.chop(1);
  if (line.size() > 1024) return std::nullopt;
  for (char c : line)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) return std::nullopt;
  if (QString::fromUtf8(line).toUtf8() != line) return std::nullopt;  // not UTF-8
  return Fields(line);
}

// The records of a file's text: each line (ended by LF, CR LF or a lone CR) that is not blank
// handed to good, which returns the record or nothing.
template <class Record, class Good>
std::vector<Record> GoodRecords(const QByteArray& text, Good good) {
  std::vector<Record> out;
  const QByteArray ended = QByteArray(text).replace("\r\n", "\n").replace('\r', '\n');
  QList<QByteArray> lines = ended.split('\n');
  if (ended.endsWith('\n')) lines.removeLast();
  for (const QByteArray& l : lines) {
    if (Trim(l).isEmpty()) continue;
    if (std::optional<Record> r = good(l)) out.push_back(*r);
  }
  return out;
}

}  // namespace fuzz
