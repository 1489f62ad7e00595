/*
 * Reads settings text and rewrites it in place. Split cuts it into Line views, each tagged blank,
 * header, key or other and tied to the section it falls in. Parse folds the key lines into Values,
 * and Apply places each change by the same lines. Each Line views the caller's text, which must
 * outlive it. Escape keeps a value on one line; Unescape reads it back.
 */
#include "platform/initext.h"

#include <set>
#include <utility>

namespace platform::ini {
namespace {

// A value's text on one line: backslash, CR and LF are escaped.
QByteArray Escape(const QString& v) {
  QByteArray out;
  for (char c : v.toUtf8()) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// Reverses Escape: a backslash before n or r gives LF or CR, and before any other byte gives that
// byte, so two backslashes give one. A backslash ending the text is kept.
QString Unescape(QByteArrayView raw) {
  if (!raw.contains('\\')) return QString::fromUtf8(raw);
  QByteArray out;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) {
      const char n = raw[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += raw[i];
    }
  }
  return QString::fromUtf8(out);
}

QByteArray KeyLine(const QString& key, const QString& value) {
  return key.toUtf8() + '=' + Escape(value);
}

}  // namespace

std::vector<Line> Split(QByteArrayView text) {
  std::vector<Line> lines;
  QByteArrayView section;
  bool inSection = false;
  qsizetype from = 0;
  while (from < text.size()) {
    // A last line without a line end still counts, and text ending in '\n' gives no empty line
    // after it.
    qsizetype end = text.indexOf('\n', from);
    if (end < 0) end = text.size();
    Line l;
    l.raw = text.sliced(from, end - from);
    from = end + 1;
    QByteArrayView line = l.raw;
    // The CR of a CRLF end stays in raw so that Apply can write it again, but it is left out of
    // the key and value.
    if (line.endsWith('\r')) line.chop(1);
    const QByteArrayView trimmed = line.trimmed();
    l.section = section;
    if (trimmed.isEmpty()) {
      l.kind = Line::Kind::Blank;
    } else if (trimmed.startsWith('[') && trimmed.endsWith(']') && trimmed.size() >= 2) {
      l.kind = Line::Kind::Section;
      l.section = section = trimmed.sliced(1, trimmed.size() - 2);
      inSection = true;
    } else if (const qsizetype eq = line.indexOf('=');
               inSection && eq >= 0 && !trimmed.startsWith(';') && !trimmed.startsWith('#') &&
               !line.first(eq).trimmed().isEmpty()) {
      // Only after a header, and only for a line that holds '=' with a non-empty name and is no
      // ';' or '#' comment. The value keeps its spaces.
      l.kind = Line::Kind::Key;
      l.key = line.first(eq).trimmed();
      l.value = line.sliced(eq + 1);
    }
    lines.push_back(l);
  }
  return lines;
}

Values Parse(QByteArrayView text) {
  Values values;
  QByteArrayView lastSection;
  std::map<QString, QString>* keys = nullptr;
  for (const Line& l : Split(text)) {
    if (l.kind != Line::Kind::Key) continue;
    // The map is looked up again only when the section view changes. Two headers with one name
    // give different views but reach the same inner map.
    if (!keys || l.section.data() != lastSection.data() || l.section != lastSection) {
      keys = &values[QString::fromUtf8(l.section)];
      lastSection = l.section;
    }
    (*keys)[QString::fromUtf8(l.key)] = Unescape(l.value);
  }
  return values;
}

QByteArray Apply(QByteArrayView text, const std::vector<Change>& changes) {
  // The last value given for a key, in the order the keys were first given.
  struct Wanted {
    QByteArray section, key, line;
    std::size_t at = SIZE_MAX;  // the line it replaces
  };
  std::vector<Wanted> wanted;
  std::map<std::pair<QByteArray, QByteArray>, std::size_t> wantedAt;
  std::set<QByteArray> wantedSections;
  std::map<QByteArray, std::size_t> sectionEnd;  // after which line a section's new keys go
  for (const Change& c : changes) {
    std::pair<QByteArray, QByteArray> name{c.section.toUtf8(), c.key.toUtf8()};
    // A repeated (section, key) keeps its first slot, so it is written in first-given order with
    // its last value.
    const auto [w, added] = wantedAt.try_emplace(name, wanted.size());
    if (added) wanted.push_back({name.first, name.second, {}});
    wantedSections.insert(name.first);
    wanted[w->second].line = KeyLine(c.key, c.value);
  }

  const std::vector<Line> lines = Split(text);
  // Lines before the first header belong to no section, whatever its name.
  bool inWantedSection = false;
  std::size_t* end = nullptr;
  QByteArray section;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (l.kind == Line::Kind::Section) {
      section = l.section.toByteArray();
      inWantedSection = wantedSections.count(section) > 0;
      end = inWantedSection ? &sectionEnd[section] : nullptr;
    }
    if (!inWantedSection || l.kind == Line::Kind::Blank) continue;
    *end = i;
    if (l.kind == Line::Kind::Key) {
      const auto w = wantedAt.find({section, l.key.toByteArray()});
      // Overwritten on each match, so of repeated lines the last is replaced.
      if (w != wantedAt.end()) wanted[w->second].at = i;
    }
  }

  std::map<std::size_t, const QByteArray*> replaced;
  std::map<std::size_t, std::vector<const QByteArray*>> insertedAfter;
  std::vector<std::pair<QByteArray, std::vector<const QByteArray*>>> newSections;
  for (const Wanted& w : wanted) {
    if (w.at != SIZE_MAX) {
      replaced[w.at] = &w.line;
    } else if (const auto s = sectionEnd.find(w.section); s != sectionEnd.end()) {
      insertedAfter[s->second].push_back(&w.line);
    } else {
      // A section missing from the text is written once at the end, in the order the sections were
      // first wanted.
      auto n = newSections.begin();
      while (n != newSections.end() && n->first != w.section) ++n;
      if (n == newSections.end()) n = newSections.insert(n, {w.section, {}});
      n->second.push_back(&w.line);
    }
  }

  QByteArray out;
  out.reserve(text.size() + 64 * qsizetype(changes.size()) + 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto r = replaced.find(i); r != replaced.end()) {
      out += *r->second;
      if (lines[i].raw.endsWith('\r')) out += '\r';  // the line end the file uses
    } else {
      out += lines[i].raw;
    }
    // Each line ends with '\n' in the output, the last one too, and inserted keys use a bare '\n'
    // whatever the file uses.
    out += '\n';
    if (const auto a = insertedAfter.find(i); a != insertedAfter.end())
      for (const QByteArray* l : a->second) out += *l + '\n';
  }
  for (const auto& [name, keyLines] : newSections) {
    out += '[' + name + "]\n";
    for (const QByteArray* l : keyLines) out += *l + '\n';
  }
  return out;
}

}  // namespace platform::ini
