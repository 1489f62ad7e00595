// The score-file reader: every line this target's own plain splitter calls good is loaded, in
// order, with its figures; a damaged file is never rewritten; and a result appended after any
// content adds exactly one good line behind the untouched earlier bytes. The first byte picks
// whether the content starts just before the reader's chunk edge (1 in its low four bits), the
// second how far before it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/cdata.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "records/cscore.h"

namespace {

constexpr qsizetype kChunk = 1 << 20;  // the reader's read size
constexpr qsizetype kMaxLine = 1024;

struct Expected {
  QByteArray game;
  std::int64_t time, moves, score, won;
};

bool Blank(char c) { return c == ' ' || c == '\t'; }

QByteArray Trim(const QByteArray& b) {
  qsizetype s = 0, e = b.size();
  while (s < e && Blank(b[s])) ++s;
  while (e > s && Blank(b[e - 1])) --e;
  return b.mid(s, e - s);
}

std::optional<std::int64_t> Number(const QByteArray& raw, std::int64_t min, std::int64_t max) {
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
std::optional<std::vector<std::pair<QByteArray, bool>>> Fields(const QByteArray& line) {
  std::vector<std::pair<QByteArray, bool>> out;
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

std::optional<Expected> GoodLine(QByteArray line) {
  if (line.endsWith('\r')) line.chop(1);
  if (line.size() > kMaxLine) return std::nullopt;
  for (char c : line)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) return std::nullopt;
  if (QString::fromUtf8(line).toUtf8() != line) return std::nullopt;  // not UTF-8
  const auto f = Fields(line);
  if (!f || f->size() != 7 || !(*f)[0].second || !(*f)[1].second) return std::nullopt;
  for (int i = 3; i < 7; ++i)
    if ((*f)[std::size_t(i)].second) return std::nullopt;
  if (!(*f)[2].second && !Number((*f)[2].first, INT64_MIN + 1, INT64_MAX)) return std::nullopt;
  const auto time = Number((*f)[3].first, INT32_MIN, INT32_MAX);
  const auto moves = Number((*f)[4].first, INT32_MIN, INT32_MAX);
  const auto score = Number((*f)[5].first, INT32_MIN, INT32_MAX);
  const auto won = Number((*f)[6].first, INT16_MIN, INT16_MAX);
  if (!time || !moves || !score || !won) return std::nullopt;
  return Expected{(*f)[1].first, *time, *moves, *score, *won};
}

std::vector<Expected> GoodLines(const QByteArray& text) {
  std::vector<Expected> out;
  QList<QByteArray> lines = text.split('\n');
  if (text.endsWith('\n')) lines.removeLast();
  for (const QByteArray& l : lines) {
    const QByteArray content = l.endsWith('\r') ? l.left(l.size() - 1) : l;
    if (Trim(content).isEmpty()) continue;
    if (auto e = GoodLine(l)) out.push_back(*e);
  }
  return out;
}

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Home {
  QTemporaryDir dir{QDir("/dev/shm").exists() ? "/dev/shm/deckmoor-fuzz" : QString()};
  QString file;
  QByteArray padLine;
  Home() {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    platform::SetMessageHandler(
        [](const platform::MessageRequest&) { return platform::MessageResult::Ok; });
    platform::SetClock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 15, 0)); });
    core::CreateData();
    core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
    if (!core::oData->CreateDataFolders()) std::abort();
    core::oData->SetPlayer(1, "Fuzz", true);
    file = core::oData->AppDir() + "Fuzz.sre";
    // The padding's line, as the store writes it.
    core::oData->SetCurGName("Klondike");
    core::oData->SetCurGNo(core::GameNumber(12345));
    records::CreateScore();
    records::oScore->AddScore(1);
    padLine = Read(file);
    QFile::remove(file);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Home home;
  if (size < 2) return 0;
  QByteArray content(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
  QByteArray text;
  std::size_t padLines = 0;
  if ((data[0] & 0x0F) == 1) {  // one input in sixteen: a megabyte costs time
    // A few whole lines, then one line too long to be a record (skipped without being gathered)
    // up to a little before the chunk edge, then the content.
    padLines = 3;
    text = home.padLine.repeated(qsizetype(padLines));
    text += QByteArray(kChunk - 1 - data[1] - text.size(), 'x');
    text += '\n';
  }
  text += content;
  {
    QFile f(home.file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
      std::abort();
  }

  const std::vector<Expected> expected = GoodLines(content);
  records::ReleaseScore();
  records::CreateScore();
  records::oScore->OpenScore("Fuzz");
  if (records::oScore->ScoreTop() != int(padLines + expected.size())) std::abort();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const records::ScoreRecord r = records::oScore->RecordAt(int(padLines + i + 1));
    const Expected& e = expected[i];
    if (r.Game != QString::fromUtf8(e.game) || r.Time != e.time || r.Moves != e.moves ||
        r.Score != e.score || r.Won != e.won)
      std::abort();
  }
  if (Read(home.file) != text) std::abort();  // reading rewrote nothing

  core::oData->SetCurGName(QString::fromUtf8(content.left(40)));
  core::oData->SetCurGNo(core::GameNumber(QString::fromUtf8(content.right(20))));
  if (!records::oScore->AddScore(std::int16_t(data[1])).Stored) std::abort();
  const QByteArray after = Read(home.file);
  if (!after.startsWith(text)) std::abort();
  const QByteArray added = after.mid(text.size());
  // Only the line end a damaged last line lacked, then one whole line.
  const QByteArray line = added.mid(added.startsWith("\r\n") ? 2 : added.startsWith('\n') ? 1 : 0);
  if (!line.endsWith("\r\n") || line.count('\n') != 1 || !GoodLine(line.chopped(1))) std::abort();
  return 0;
}
