#include "records/fieldfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/regularfile.h"

namespace records {
namespace {

qsizetype gMaxChunk = kReadChunkBytes;
std::function<void(const QString&)> gAppendOpenHook;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(const unsigned char* p, qsizetype n) {
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  qsizetype i = 0;
  while (i < n) {
    std::uint64_t word;
    if (i + 8 <= n && (std::memcpy(&word, p + i, sizeof word), (word & kHigh) == 0)) {
      i += 8;  // eight ASCII bytes at once
      continue;
    }
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    std::uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Whether all eight bytes of a word lie in ' ' to '~'. A byte outside sets its own high bit
// below; a borrow can only mark bytes above one that is outside, so plain text always passes.
bool IsPlainWord(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
  const std::uint64_t del = x ^ (kOnes * 0x7F);
  return ((x | (x - kOnes * 0x20) | ((del - kOnes) & ~del)) & kHigh) == 0;
}

// Whether no byte of a word is below ' ' or DEL, bytes from 0x80 allowed: a line in another
// script (a locale's own digits in its dates) passes a word at a time too. As above, a borrow
// only marks bytes above one that fails.
bool HasNoControls(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
  const std::uint64_t del = x ^ (kOnes * 0x7F);
  return ((((x - kOnes * 0x20) & ~x) | ((del - kOnes) & ~del)) & kHigh) == 0;
}

}  // namespace

QString FileReport::ProblemText() const {
  switch (FileState) {
    case State::NotAFile:
      return platform::NotAFileText(Path);
    case State::Unreadable:
      if (GoodLines == 0) return QStringLiteral("%1 could not be read.").arg(Path);
      return QStringLiteral("%1 could not be read to its end; %2 results were read.")
          .arg(Path)
          .arg(GoodLines);
    default:
      break;
  }
  if (SkippedCount == 0) return QString();
  QStringList lines;
  for (int n : SkippedLines) lines << QString::number(n);
  QString which = lines.join(QStringLiteral(", "));
  if (SkippedCount > static_cast<int>(SkippedLines.size()))
    which +=
        QStringLiteral(" and %1 more").arg(SkippedCount - static_cast<int>(SkippedLines.size()));
  return SkippedCount == 1
             ? QStringLiteral("%1: line %2 is damaged and was skipped.").arg(Path, which)
             : QStringLiteral("%1: %2 damaged lines were skipped (lines %3).")
                   .arg(Path)
                   .arg(SkippedCount)
                   .arg(which);
}

bool SplitFields(QByteArrayView line, std::vector<Field>& out, std::size_t most) {
  out.clear();
  const char* p = line.data();
  const qsizetype n = line.size();
  bool highBytes = false;
  auto bytesFit = [&](qsizetype from, qsizetype to) {
    for (qsizetype k = from; k < to; ++k) {
      const auto c = static_cast<unsigned char>(p[k]);
      if (IsControl(c)) return false;
      highBytes |= c >= 0x80;
    }
    return true;
  };
  // Most lines are plain text: eight bytes are looked at at once, and a word that holds
  // anything else byte by byte.
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    if (IsPlainWord(word)) continue;
    if (HasNoControls(word)) {
      highBytes = true;
      continue;
    }
    if (!bytesFit(i, i + 8)) return false;
  }
  if (!bytesFit(i, n)) return false;
  if (highBytes && !IsUtf8(reinterpret_cast<const unsigned char*>(p), n)) return false;

  i = 0;
  while (true) {
    while (i < n && IsBlank(p[i])) ++i;
    Field f;
    if (i < n && p[i] == '"') {
      const qsizetype start = ++i;
      const void* close = std::memchr(p + i, '"', static_cast<size_t>(n - i));
      if (close == nullptr) return false;
      i = static_cast<const char*>(close) - p;
      f.Bytes = QByteArrayView(p + start, i - start);
      f.Quoted = true;
      ++i;
      while (i < n && IsBlank(p[i])) ++i;
      if (i < n && p[i] != ',') return false;
    } else {
      const qsizetype start = i;
      while (i < n && p[i] != ',') {
        if (p[i] == '"') return false;
        ++i;
      }
      qsizetype end = i;
      while (end > start && IsBlank(p[end - 1])) --end;
      f.Bytes = QByteArrayView(p + start, end - start);
    }
    out.push_back(f);
    if (out.size() > most) return false;
    if (i >= n) return true;
    ++i;  // the comma
  }
}

void SetReadChunkBytes(qsizetype bytes) { gMaxChunk = bytes > 0 ? bytes : kReadChunkBytes; }

FileReport ReadFieldFile(const QString& path, int fieldCount,
                         const std::function<bool(const std::vector<Field>&)>& take) {
  FileReport report;
  report.Path = path;
  const platform::OpenedToRead opened = platform::OpenRegularFile(QFile::encodeName(path));
  switch (opened.FileState) {
    case platform::OpenedToRead::State::Missing:
      // A link to nothing was meant to be a file: say so.
      if (QFileInfo(path).isSymLink()) report.FileState = FileReport::State::Unreadable;
      return report;
    case platform::OpenedToRead::State::NotAFile:
      report.FileState = FileReport::State::NotAFile;
      return report;
    case platform::OpenedToRead::State::Unreadable:
      report.FileState = FileReport::State::Unreadable;
      return report;
    case platform::OpenedToRead::State::Opened:
      break;
  }
  QFile file;
  if (!file.open(opened.Fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(opened.Fd);
    report.FileState = FileReport::State::Unreadable;
    return report;
  }
  report.FileState = FileReport::State::Read;

  std::vector<Field> fields;
  fields.reserve(static_cast<size_t>(fieldCount) + 1);
  int lineNo = 0;
  auto skip = [&] {
    ++report.SkippedCount;
    if (report.SkippedLines.size() < FileReport::kListedLines)
      report.SkippedLines.push_back(lineNo);
  };
  auto handle = [&](QByteArrayView line, bool overlong) {
    ++lineNo;
    if (overlong || line.size() > kMaxLineBytes) return skip();
    if (std::all_of(line.begin(), line.end(), IsBlank)) return;
    if (!SplitFields(line, fields, static_cast<std::size_t>(fieldCount)) ||
        static_cast<int>(fields.size()) != fieldCount || !take(fields))
      return skip();
    ++report.GoodLines;
  };

  // A small file gets a buffer of its own size: a favourites list of a few lines takes a few
  // kilobytes, not a megabyte.
  const auto chunkSize = static_cast<qsizetype>(
      std::clamp<qint64>(file.size() + 1, std::min<qint64>(4096, gMaxChunk), gMaxChunk));
  QByteArray chunk(chunkSize, Qt::Uninitialized);
  QByteArray pending;  // the start of a line the last chunk did not finish
  bool overlong = false;
  bool afterCR = false;  // the last line ended in CR: an LF next is the rest of its CR LF
  while (true) {
    const qint64 got = file.read(chunk.data(), chunkSize);
    if (got < 0) {
      report.FileState = FileReport::State::Unreadable;
      return report;
    }
    if (got == 0) break;
    const char* p = chunk.constData();
    qsizetype at = 0;
    while (at < got) {
      if (afterCR) {
        afterCR = false;
        if (p[at] == '\n' && ++at == got) break;
      }
      // A line ends at LF, at CR LF, and at a lone CR.
      const void* nl = std::memchr(p + at, '\n', static_cast<size_t>(got - at));
      qsizetype end = nl ? static_cast<const char*>(nl) - p : got;
      if (const void* cr = std::memchr(p + at, '\r', static_cast<size_t>(end - at))) {
        end = static_cast<const char*>(cr) - p;
        nl = cr;
        afterCR = true;
      }
      const QByteArrayView piece(p + at, end - at);
      if (!nl) {
        // An endless line is never gathered whole: past the limit only its end is awaited.
        if (!overlong) {
          pending.append(piece);
          overlong = pending.size() > kMaxLineBytes + 1;
          if (overlong) pending.clear();
        }
        break;
      }
      if (pending.isEmpty() && !overlong) {
        handle(piece, false);
      } else {
        if (!overlong) pending.append(piece);
        handle(pending, overlong || pending.size() > kMaxLineBytes + 1);
        pending.clear();
        overlong = false;
      }
      at = end + 1;
    }
  }
  if (!pending.isEmpty() || overlong) handle(pending, overlong);
  return report;
}

QByteArray QuotedField(const QString& text) {
  QByteArray bytes = text.toUtf8();
  for (char& c : bytes)
    if (c == '"' || IsControl(static_cast<unsigned char>(c))) c = ' ';
  // A tab is a blank to the reader, which would trim it at a field's edge.
  for (char& c : bytes)
    if (c == '\t') c = ' ';
  return '"' + bytes + '"';
}

void BlankControls(QByteArray& bytes) {
  for (char& c : bytes)
    if (IsControl(static_cast<unsigned char>(c)) || c == '\t') c = ' ';
}

QString SharedText(QHash<QByteArray, QString>& table, QByteArrayView bytes) {
  const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
  auto it = table.constFind(key);
  if (it != table.constEnd()) return it.value();
  const QString text = QString::fromUtf8(bytes);
  table.insert(QByteArray(bytes.data(), bytes.size()), text);
  return text;
}

void SetAppendOpenHook(std::function<void(const QString&)> hook) {
  gAppendOpenHook = std::move(hook);
}

bool AppendLine(const QString& path, const QByteArray& line, QString* error, bool create) {
  auto fail = [error, &path](const QString& what, int why) {
    if (error) {
      *error = what.arg(path);
      if (why != 0) *error += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(why));
    }
    return false;
  };
  const QByteArray name = QFile::encodeName(path);
  struct stat seen {};
  // Nothing but a regular file is even opened: opening a pipe or a device can itself act.
  if (::lstat(name.constData(), &seen) == 0 && !S_ISREG(seen.st_mode))
    return fail(QStringLiteral("%1 is not a regular file"), 0);
  if (gAppendOpenHook) gAppendOpenHook(path);

  // No link is followed and nothing but a regular file is written, even when the file changed
  // since the look above; a pipe must not hold the open. The file is made only where nothing
  // stands, so this append knows whether it made it.
  constexpr int kFlags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  struct Closer {
    int fd = -1;
    ~Closer() {
      if (fd >= 0) ::close(fd);
    }
  } closer;
  bool made = false;
  struct stat opened {};
  // A second round when the file this append waited for was removed meanwhile by a copy whose
  // own append to it failed, or when another made it between two opens here.
  for (int round = 0;; ++round) {
    if (closer.fd >= 0) ::close(std::exchange(closer.fd, -1));
    made = false;
    int fd = ::open(name.constData(), kFlags);
    if (fd < 0 && errno == ENOENT && !create) {
      if (error) error->clear();
      return false;
    }
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, 0644);
      made = fd >= 0;
      if (fd < 0 && errno == EEXIST && round < 3) continue;
    }
    if (fd < 0)
      return fail(errno == ELOOP ? QStringLiteral("%1 is not a regular file")
                                 : QStringLiteral("%1 could not be opened"),
                  errno == ELOOP ? 0 : errno);
    closer.fd = fd;
    if (::fstat(fd, &opened) != 0) return fail(QStringLiteral("%1 could not be read"), errno);
    if (!S_ISREG(opened.st_mode)) return fail(QStringLiteral("%1 is not a regular file"), 0);
    // Another copy appending to the same file waits, so the size read below is the end this
    // append starts at, and cutting a failed append back never cuts that copy's line.
    while (::flock(fd, LOCK_EX) != 0)
      if (errno != EINTR) return fail(QStringLiteral("%1 could not be locked"), errno);
    if (::fstat(fd, &opened) != 0) return fail(QStringLiteral("%1 could not be read"), errno);
    if (opened.st_nlink > 0) break;
    if (round >= 3) return fail(QStringLiteral("%1 could not be opened"), ENOENT);
  }
  const int fd = closer.fd;
  const off_t before = opened.st_size;

  QByteArray data;
  data.reserve(line.size() + 4);
  char last = '\n';
  if (before > 0 && ::pread(fd, &last, 1, before - 1) != 1)
    return fail(QStringLiteral("%1 could not be read"), errno);
  if (last == '\r')
    data += '\n';
  else if (last != '\n')
    data += "\r\n";
  data += line;
  data += "\r\n";
  for (qsizetype done = 0; done < data.size();) {
    const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n > 0) {
      done += n;
      continue;
    }
    const int why = n < 0 ? errno : ENOSPC;
    // A part of the line would stay for good: every later load would call it damaged, and
    // the next append would end it with its own line break.
    if (::ftruncate(fd, before) != 0)
      return fail(QStringLiteral("%1 could not be written, and a part of the line stays in it"),
                  why);
    // A file this append made and nobody wrote to goes again, still under the lock: an empty
    // file would stand for a player or a list that holds nothing. A copy waiting for the lock
    // sees it gone and makes its own.
    struct stat now {};
    if (made && before == 0 && ::lstat(name.constData(), &now) == 0 &&
        now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)
      ::unlink(name.constData());
    return fail(QStringLiteral("%1 could not be written"), why);
  }
  return true;
}

}  // namespace records
