#pragma once
// What the field-file targets share: a private data folder in memory for the whole run, and the
// file under test holding an input, read in pieces of the size the input's first byte picks,
// then checked untouched by reading and grown by one line by a writer.
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <cstdint>
#include <cstdlib>

#include <sys/stat.h>

#include "core/cdata.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "records/fieldfile.h"

namespace fuzz {

// One home for the run, made once: no folder is created per input.
struct DataHome {
  QTemporaryDir dir{QDir("/dev/shm").exists() ? "/dev/shm/deckmoor-fuzz" : QString()};
  explicit DataHome(const QString& player) {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    platform::SetMessageHandler(
        [](const platform::MessageRequest&) { return platform::MessageResult::Ok; });
    platform::SetClock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 15, 0)); });
    core::CreateData();
    core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
    if (!core::oData->CreateDataFolders()) std::abort();
    core::oData->SetPlayer(1, player, true);
  }
};

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    std::abort();
}

inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What changes when a file is written to, even in place, or replaced.
struct Stamp {
  qint64 size, inode, modified;
  bool operator==(const Stamp&) const = default;
};

inline Stamp StampOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) std::abort();
  return {st.st_size, qint64(st.st_ino),
          qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The reader's read size while it lives, picked by a byte: the real size, or one small enough
// that the input's lines cross the edges between reads, some of them near the line limit.
class ReadChunk {
 public:
  explicit ReadChunk(std::uint8_t pick) {
    static constexpr qsizetype kSizes[] = {0, 1, 3, 16, 100, 1024, 1027, 2000};
    records::SetReadChunkBytes(kSizes[pick % 8]);
  }
  ~ReadChunk() { records::SetReadChunkBytes(0); }
  ReadChunk(const ReadChunk&) = delete;
  ReadChunk& operator=(const ReadChunk&) = delete;
};

// An input as the file under test: bytes 2 on are the file's content, byte 0 picks the read
// size while this lives, byte 1 is the target's own.
class FileUnderTest {
 public:
  FileUnderTest(const QString& path, const std::uint8_t* data, std::size_t size)
      : path_(path),
        content_(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2)),
        written_((WriteFile(path, content_), StampOf(path))),
        chunk_(data[0]) {}

  const QByteArray& Content() const { return content_; }
  // Reading rewrote nothing: the same file, untouched, holding the same bytes.
  bool Untouched() const { return StampOf(path_) == written_ && ReadFile(path_) == content_; }
  // After one append: the content byte for byte in the same file, then only the line end a
  // damaged last line lacked, then one whole line, returned without its LF. Empty when not so.
  QByteArray AppendedLine() const {
    const QByteArray after = ReadFile(path_);
    if (!after.startsWith(content_) || StampOf(path_).inode != written_.inode) return {};
    const QByteArray added = after.mid(content_.size());
    const QByteArray line =
        added.mid(added.startsWith("\r\n") ? 2 : added.startsWith('\n') ? 1 : 0);
    if (!line.endsWith("\r\n") || line.count('\n') != 1) return {};
    return line.chopped(1);
  }

 private:
  QString path_;
  QByteArray content_;
  Stamp written_;
  ReadChunk chunk_;
};

}  // namespace fuzz
